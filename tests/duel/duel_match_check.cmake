# A first-to-3 match through the executable: the headless duel stops on the result card, the
# winner has exactly 3 rounds and the loser fewer, however many rounds were allowed (a round
# the clock ends counts for nobody).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(seed 1 2)
  execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --seed ${seed} --frames 40000 --rounds 50
                          --duel-match 3 --profile ${WORK}/p${seed}.db
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "skirmora exited with ${rc}: ${stdout}")
  endif()
  string(JSON left GET "${stdout}" left_wins)
  string(JSON right GET "${stdout}" right_wins)
  string(JSON rounds GET "${stdout}" rounds)
  if(NOT (left EQUAL 3 OR right EQUAL 3) OR left GREATER 3 OR right GREATER 3 OR (left EQUAL 3 AND right EQUAL 3)
     OR rounds LESS 3)
    message(FATAL_ERROR "seed ${seed}: not a first-to-3 match (${left} - ${right} in ${rounds} rounds): ${stdout}")
  endif()
endforeach()
