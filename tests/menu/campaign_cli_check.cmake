# A short campaign through the real executable: one JSON line per battle with the fields the
# balancing notes read, a summary line, and a profile rich enough that spending must show.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# A first start, then enough gems for a level-up and gold for a skin; the day's reward and the
# calendar of 14 March are taken already, so nothing else pays before the first battle.
execute_process(COMMAND ${SKIRMORA} --headless --scene Preview.Craft --frames 1 --profile ${WORK}/p.db OUTPUT_QUIET RESULT_VARIABLE rc)
file(WRITE ${WORK}/rich.json "{\"format\":\"skirmora-profile\",\"version\":1,\"keys\":[
{\"key\":\"1\",\"kind\":\"string\",\"value\":\"1;0;0;0;0;0;0;0;0\"},
{\"key\":\"StoryLevel\",\"kind\":\"string\",\"value\":\"1\"},
{\"key\":\"charLevel\",\"kind\":\"int\",\"value\":1},
{\"key\":\"dailyRew5\",\"kind\":\"int\",\"value\":14},
{\"key\":\"firstStart\",\"kind\":\"int\",\"value\":1},
{\"key\":\"gem\",\"kind\":\"int\",\"value\":40},
{\"key\":\"gold\",\"kind\":\"int\",\"value\":3000},
{\"key\":\"items\",\"kind\":\"string\",\"value\":\"1\"},
{\"key\":\"lastItem\",\"kind\":\"int\",\"value\":1},
{\"key\":\"s0\",\"kind\":\"int\",\"value\":1},
{\"key\":\"weapon\",\"kind\":\"string\",\"value\":\"1\"},
{\"key\":\"weekDay4\",\"kind\":\"int\",\"value\":14}]}")
execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/p.db --import-profile ${WORK}/rich.json OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fixture profile could not be imported (${rc})")
endif()
execute_process(COMMAND ${SKIRMORA} --headless --campaign 3 --seed 4 --date 2026-03-14 --profile ${WORK}/p.db
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the campaign exited with ${rc}: ${out}")
endif()
# Item codes hold ";", which a CMake list would split on.
string(REPLACE ";" "|" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
list(FILTER lines EXCLUDE REGEX "^$")
list(LENGTH lines n)
if(NOT n EQUAL 4)
  message(FATAL_ERROR "expected 3 battle lines and a summary, got ${n}:\n${out}")
endif()
list(GET lines 0 first)
foreach(field battle level result battle_seconds gold gem charLevel weapon)
  string(JSON v ERROR_VARIABLE err GET "${first}" ${field})
  if(err)
    message(FATAL_ERROR "the first battle line lacks \"${field}\": ${first}")
  endif()
endforeach()
string(JSON level GET "${first}" level)
string(JSON result GET "${first}" result)
string(JSON charLevel GET "${first}" charLevel)
string(JSON skin GET "${first}" skin)
if(NOT level EQUAL 1 OR NOT result MATCHES "^(victory|defeat|none)$")
  message(FATAL_ERROR "the first battle should be story level 1 with a result: ${first}")
endif()
if(charLevel LESS 2 OR skin LESS 1)
  message(FATAL_ERROR "40 gems and 3000 gold should have bought a level-up and a skin: ${first}")
endif()
list(GET lines 3 summary)
string(JSON battles GET "${summary}" campaign battles)
string(JSON band ERROR_VARIABLE err GET "${summary}" campaign win_rate_by_band 1-10)
if(NOT battles EQUAL 3 OR err)
  message(FATAL_ERROR "the summary is not as expected: ${summary}")
endif()
# Per band: battles, win rate, median length and purchases; the tier of each crafted weapon by
# the battle after which it was first owned (the rich profile crafts nothing better than plain).
foreach(field battles win_rate median_battle_seconds purchases)
  string(JSON v ERROR_VARIABLE err GET "${summary}" campaign bands 1-10 ${field})
  if(err)
    message(FATAL_ERROR "the band 1-10 lacks \"${field}\": ${summary}")
  endif()
endforeach()
foreach(tier plain blue magenta red)
  string(JSON v ERROR_VARIABLE err GET "${summary}" campaign first_battle_by_tier ${tier})
  if(err)
    message(FATAL_ERROR "first_battle_by_tier lacks \"${tier}\": ${summary}")
  endif()
endforeach()
string(JSON spent ERROR_VARIABLE err GET "${first}" spent)
string(JSON before ERROR_VARIABLE err2 GET "${summary}" campaign spent_before_first_battle)
if(err OR err2 OR NOT before MATCHES "levelUps" OR NOT before MATCHES "skin")
  message(FATAL_ERROR "the spending before the first battle should name its level-up and skin: ${summary}")
endif()
