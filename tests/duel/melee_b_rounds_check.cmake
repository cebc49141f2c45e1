# A computer-against-computer round for each of these melee weapons, held on both sides, through
# the executable: the round ends (by health or a fall) within the frame limit and the JSON line
# says so.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# code  name
set(weapons
  25 lightsaber
  18 saw
  17 scythe
  10 ice-cream)
list(LENGTH weapons n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  list(GET weapons ${i} code)
  math(EXPR j "${i} + 1")
  list(GET weapons ${j} name)
  execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene DuelArena --seed ${code} --frames 12000 --rounds 1
                          --ai-level 5,5 --duel-weapons ${code},${code} --profile ${WORK}/p${code}.db
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} (${code}): skirmora exited with ${rc}: ${stdout}")
  endif()
  string(JSON rounds GET "${stdout}" rounds)
  string(JSON how GET "${stdout}" round_ends 0)
  if(NOT rounds EQUAL 1 OR NOT how MATCHES "^(health|fall)$")
    message(FATAL_ERROR "${name} (${code}): no round played to its end: ${stdout}")
  endif()
endforeach()
