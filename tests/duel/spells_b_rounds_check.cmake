# A headless round of each of these weapons, on either side, through the executable: the run
# ends cleanly with its rounds played and each round ended by health, a fall or the clock.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# code:seed: the magic gauntlet and the pickaxe.
set(cases 23:3 27:4)
foreach(case IN LISTS cases)
  string(REPLACE ":" ";" fields ${case})
  list(GET fields 0 code)
  list(GET fields 1 seed)
  foreach(pair "${code},1" "1,${code}")
    execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --seed ${seed} --frames 9000 --rounds 2
                            --ai-level 5,5 --duel-weapons ${pair} --profile ${WORK}/p${code}.db
      OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "weapons ${pair}: skirmora exited with ${rc}: ${stdout} ${stderr}")
    endif()
    string(JSON rounds GET "${stdout}" rounds)
    if(rounds LESS 2)
      message(FATAL_ERROR "weapons ${pair}: only ${rounds} rounds in 9000 frames: ${stdout}")
    endif()
    string(JSON scene GET "${stdout}" scene_end)
    if(NOT scene STREQUAL "DuelArena")
      message(FATAL_ERROR "weapons ${pair}: the run left the arena for ${scene}")
    endif()
  endforeach()
endforeach()
