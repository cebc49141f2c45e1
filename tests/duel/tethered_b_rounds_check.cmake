# A headless round of each thrown or worn weapon (the boots, the boxing gloves, the boomerangs)
# against the sword, through the executable: every round ends, by health or by a fall.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(code 8 9 11)
  execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --seed 2 --frames 9000 --rounds 1
                          --duel-weapons ${code},1 --profile ${WORK}/p${code}.db
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "weapon ${code}: skirmora exited with ${rc}: ${stdout}")
  endif()
  string(JSON rounds GET "${stdout}" rounds)
  string(JSON how GET "${stdout}" round_ends 0)
  if(rounds LESS 1 OR NOT how MATCHES "^(health|fall)$")
    message(FATAL_ERROR "weapon ${code}: no round ended by health or a fall: ${stdout}")
  endif()
endforeach()
