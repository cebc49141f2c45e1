# Survival runs through the executable: with the computer playing the human side, a run on the
# generated course ends by itself once its health is gone (and the computer takes REPLAY for
# the next one), and the JSON line carries the run's score, length and knock-outs.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(seed 1 2 3)
  set(rounds 1)
  if(seed EQUAL 3)
    set(rounds 2)
  endif()
  execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --duel-map -1 --seed ${seed}
                          --frames 60000 --rounds ${rounds} --profile ${WORK}/p${seed}.db
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "skirmora exited with ${rc}: ${stdout}")
  endif()
  string(JSON played GET "${stdout}" rounds)
  if(NOT played EQUAL rounds)
    message(FATAL_ERROR "seed ${seed}: ${played} of ${rounds} survival runs ended in 60000 frames: ${stdout}")
  endif()
  string(JSON how GET "${stdout}" round_ends 0)
  if(NOT how STREQUAL "health")
    message(FATAL_ERROR "seed ${seed}: the run ended by ${how}, not by health: ${stdout}")
  endif()
  string(JSON score GET "${stdout}" survival_score)
  string(JSON seconds GET "${stdout}" survival_seconds)
  string(JSON knockouts GET "${stdout}" knockouts)
  if(seconds LESS_EQUAL 0 OR score LESS 0 OR knockouts LESS 0)
    message(FATAL_ERROR "seed ${seed}: score ${score}, ${seconds} s, ${knockouts} knock-outs: ${stdout}")
  endif()
endforeach()
# A duel on an ordinary map reports no survival fields.
execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --duel-map 3 --seed 1 --frames 600
                        --profile ${WORK}/duel.db
  OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
string(JSON score ERROR_VARIABLE missing GET "${stdout}" survival_score)
if(NOT missing)
  message(FATAL_ERROR "a duel reported a survival score: ${stdout}")
endif()
