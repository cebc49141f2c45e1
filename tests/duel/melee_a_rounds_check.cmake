# A headless round of each blade (hammer, knife, katana, shuriken) through the executable, the
# computer holding it on the left against the sword and on the right against itself: every run
# plays its round to an end by health or by a fall.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(weapons 2,1 12,1 14,1 28,1 1,2 2,2 12,12 14,14 28,28)
  string(REPLACE "," "-" tag ${weapons})
  execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --seed 5 --frames 18000 --rounds 1
                          --duel-weapons ${weapons} --profile ${WORK}/p${tag}.db
    OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "weapons ${weapons}: skirmora exited with ${rc}: ${stdout} ${stderr}")
  endif()
  if(stderr MATCHES "not in the game")
    message(FATAL_ERROR "weapons ${weapons}: not in the game: ${stderr}")
  endif()
  string(JSON rounds GET "${stdout}" rounds)
  string(JSON how GET "${stdout}" round_ends 0)
  if(NOT rounds EQUAL 1 OR NOT how MATCHES "^(health|fall)$")
    message(FATAL_ERROR "weapons ${weapons}: ${stdout}")
  endif()
endforeach()
