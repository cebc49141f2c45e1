# A headless round for each spear against the sword through the executable, and the practice
# duel (two humans with the old sword) opening and saying so in its JSON line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(code 20 24)
  execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --seed 3 --frames 9000 --rounds 1
                          --duel-weapons ${code},1 --profile ${WORK}/p${code}.db
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "weapon ${code}: skirmora exited with ${rc}: ${stdout}")
  endif()
  string(JSON rounds GET "${stdout}" rounds)
  if(rounds LESS 1)
    message(FATAL_ERROR "weapon ${code}: no round finished in 9000 frames: ${stdout}")
  endif()
endforeach()
execute_process(COMMAND ${SKIRMORA} --headless --scene DuelArena --seed 3 --frames 300 --duel-practice 1
                        --profile ${WORK}/practice.db
  OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "practice: skirmora exited with ${rc}: ${stdout}")
endif()
string(JSON practice GET "${stdout}" practice)
if(NOT practice EQUAL 1)
  message(FATAL_ERROR "practice: the JSON line names practice ${practice}: ${stdout}")
endif()
execute_process(COMMAND ${SKIRMORA} --headless --duel-practice 2
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "--duel-practice 2 (no such practice weapon) was accepted")
endif()
