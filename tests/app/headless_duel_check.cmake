# Runs a headless duel of two computer opponents, as the project's own checks do, and reads its
# JSON line: it ends after the rounds asked for, and each round has its length.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --seed 4 --frames 18000 --rounds 2
                        --duel-map 12 --ai-level 7,3 --profile ${WORK}/profile.db
  OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "skirmora exited with ${rc}: ${stdout}")
endif()
string(JSON rounds GET "${stdout}" rounds)
string(JSON left GET "${stdout}" left_wins)
string(JSON right GET "${stdout}" right_wins)
string(JSON lengths LENGTH "${stdout}" round_seconds)
string(JSON frames GET "${stdout}" frames)
if(NOT rounds EQUAL 2 OR NOT lengths EQUAL 2)
  message(FATAL_ERROR "expected two rounds with their lengths: ${stdout}")
endif()
math(EXPR decided "${left} + ${right}")
if(decided GREATER 2 OR frames GREATER_EQUAL 18000)
  message(FATAL_ERROR "the duel did not stop at its second round: ${stdout}")
endif()

# A newcomer's way in: once the day's reward is collected (the pop-up takes every press until
# then), the main menu's challenge entry opens the duel menu, whose PLAY opens the arena.
file(WRITE ${WORK}/enter.jsonl "{\"frame\": 5, \"press\": \"b_destroyParent\"}\n{\"frame\": 10, \"press\": \"b_challenge\"}\n{\"frame\": 25, \"press\": \"play\"}\n")
execute_process(COMMAND ${SKIRMORA} --headless --scene MainMenu --frames 60 --seed 3 --profile ${WORK}/enter.db --input ${WORK}/enter.jsonl
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "skirmora exited with ${rc}: ${stdout} ${stderr}")
endif()
string(JSON scene_end GET "${stdout}" scene_end)
if(NOT scene_end STREQUAL "DuelArena")
  message(FATAL_ERROR "the challenge entry and PLAY reached \"${scene_end}\", not the duel arena")
endif()
