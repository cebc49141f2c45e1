# The rewards through the real executable, with --date and scripted input: the daily reward on
# two consecutive days (and not twice on one), a spin of the wheel for 12 gems, the battle's
# weapon offer taken with a test video, and the "Ads" report of a battle left for the menu.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Short test advertisements keep the runs short.
file(WRITE ${WORK}/settings.json "{\"adsLength\": 0.5, \"adsLoadLatency\": 0.1}")

function(run profile date frames script)
  set(args --headless --scene MainMenu --frames ${frames} --seed 3 --profile ${WORK}/${profile}.db --date ${date})
  if(NOT script STREQUAL "")
    file(WRITE ${WORK}/${profile}.jsonl "${script}")
    list(APPEND args --input ${WORK}/${profile}.jsonl)
  endif()
  execute_process(COMMAND ${SKIRMORA} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${profile} on ${date}: skirmora exited with ${rc}: ${out} ${err}")
  endif()
  string(JSON scene_end GET "${out}" scene_end)
  set(scene_end ${scene_end} PARENT_SCOPE)
endfunction()

function(import profile keys)
  file(WRITE ${WORK}/${profile}.json "{\"format\": \"skirmora-profile\", \"version\": 1, \"keys\": [${keys}]}")
  execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/${profile}.db --import-profile ${WORK}/${profile}.json
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${profile} was not imported: ${out} ${err}")
  endif()
endfunction()

# Reads the value of `key` from the profile's export ("" when absent).
function(stored out profile key)
  execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/${profile}.db --export-profile ${WORK}/${profile}-out.json
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${profile} was not exported: ${err}")
  endif()
  file(READ ${WORK}/${profile}-out.json json)
  string(JSON n LENGTH "${json}" keys)
  math(EXPR last "${n} - 1")
  set(value "")
  foreach(i RANGE ${last})
    string(JSON k GET "${json}" keys ${i} key)
    if(k STREQUAL key)
      string(JSON value GET "${json}" keys ${i} value)
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A new player opens the menu on 5 March and 6 March, then once more on 6 March.
run(daily 2026-03-05 30 "")
stored(gold1 daily gold)
run(daily 2026-03-06 30 "")
stored(gold2 daily gold)
stored(day daily dailyRew5)
run(daily 2026-03-06 30 "")
stored(gold3 daily gold)
math(EXPR first "${gold1} - 500")
math(EXPR second "${gold2} - ${gold1}")
if(first LESS 4000 OR second LESS 4000 OR NOT day EQUAL 6)
  message(FATAL_ERROR "two days paid ${first} and ${second} gold (day stored ${day}); each should pay 4000 to 8000")
endif()
if(NOT gold3 EQUAL gold2)
  message(FATAL_ERROR "a second visit on the same day paid again: ${gold2} became ${gold3}")
endif()
stored(calendar daily dayNum2)
if(NOT calendar EQUAL 1)
  message(FATAL_ERROR "the calendar's first day came on the second visit day, not day ${calendar}")
endif()

# A player with 12 gems, the day's rewards already taken, spins the wheel.
set(player "{\"key\": \"firstStart\", \"kind\": \"int\", \"value\": 1},
  {\"key\": \"items\", \"kind\": \"string\", \"value\": \"1\"}, {\"key\": \"lastItem\", \"kind\": \"int\", \"value\": 1},
  {\"key\": \"1\", \"kind\": \"string\", \"value\": \"1;0;0;0;0;0;0;0;0\"}, {\"key\": \"weapon\", \"kind\": \"string\", \"value\": \"1\"},
  {\"key\": \"dailyRew5\", \"kind\": \"int\", \"value\": 9}, {\"key\": \"weekDay4\", \"kind\": \"int\", \"value\": 9}")
import(spin "${player}, {\"key\": \"gem\", \"kind\": \"int\", \"value\": 12}")
run(spin 2026-03-09 420 "{\"frame\": 5, \"press\": \"b_spinMenu\"}\n{\"frame\": 10, \"press\": \"b_spin\"}\n")
stored(gems spin gem)
stored(gold spin gold)
stored(scrolls spin scrollUpgrade)
set(materials 0)
foreach(m wood iron lava rock diamond powder)
  stored(v spin ${m})
  if(v EQUAL 50)
    math(EXPR materials "${materials} + 1")
  endif()
endforeach()
if(NOT gems EQUAL 0)
  message(FATAL_ERROR "the spin left ${gems} of 12 gems")
endif()
if(NOT (materials EQUAL 1 OR gold EQUAL 4000 OR scrolls EQUAL 1))
  message(FATAL_ERROR "the spin paid no prize: gold ${gold}, scrolls ${scrolls}, ${materials} materials at 50")
endif()

# The sixth story battle offers a weapon: a test video takes it. The close button of the test
# advertisement is in the top right corner of a 1280x720 view.
import(offer "${player}, {\"key\": \"StoryLevel\", \"kind\": \"string\", \"value\": \"7\"},
  {\"key\": \"DoWeapRew\", \"kind\": \"int\", \"value\": 2}")
run(offer 2026-03-09 200 "{\"frame\": 5, \"press\": \"b_play\"}\n{\"frame\": 20, \"press\": \"b_receiveWeapon\"}\n{\"frame\": 80, \"tap\": [1196, 84]}\n")
if(NOT scene_end STREQUAL "7")
  message(FATAL_ERROR "PLAY reached \"${scene_end}\", not story level 7")
endif()
stored(counter offer DoWeapRew)
file(READ ${WORK}/analytics.jsonl analytics)
if(NOT counter EQUAL 0 OR NOT analytics MATCHES "rewarded")
  message(FATAL_ERROR "the weapon offer was not taken with a video (DoWeapRew ${counter}):\n${analytics}")
endif()

# Leaving a battle for the menu asks for an interstitial and reports it.
run(offer 2026-03-09 120 "{\"frame\": 5, \"press\": \"b_play\"}\n{\"frame\": 60, \"press\": \"b_pause\"}\n{\"frame\": 70, \"press\": \"b_exit\"}\n")
file(READ ${WORK}/analytics.jsonl analytics)
if(NOT scene_end STREQUAL "MainMenu" OR NOT analytics MATCHES "\"Ads\",\"params\":\\[{\"key\":\"Interstitial\"")
  message(FATAL_ERROR "leaving the battle (for \"${scene_end}\") reported no \"Ads\" event:\n${analytics}")
endif()
