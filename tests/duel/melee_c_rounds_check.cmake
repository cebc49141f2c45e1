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
# Each practice weapon's duel, then a number past the table.
foreach(number 1 2)
  execute_process(COMMAND ${SKIRMORA} --headless --scene DuelArena --seed 3 --frames 300 --duel-practice ${number}
                          --profile ${WORK}/practice${number}.db
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "practice ${number}: skirmora exited with ${rc}: ${stdout}")
  endif()
  string(JSON practice GET "${stdout}" practice)
  if(NOT practice EQUAL number)
    message(FATAL_ERROR "practice ${number}: the JSON line names practice ${practice}: ${stdout}")
  endif()
endforeach()
execute_process(COMMAND ${SKIRMORA} --headless --duel-practice 3
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "--duel-practice 3 (no such practice weapon) was accepted")
endif()
