# Scripted input through the real executable: a new player presses PLAY and reaches story
# level 1; a player past level 10 picks five fighters and reaches a "multiplayer5" scene; the
# pause card's MENU brings a battle back to the menu; a new player cannot press into
# multiplayer; a press of a missing object names its line. These runs open the menu directly; a
# plain start goes through the start scene (first_run_check.cmake).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Every run is on one day: a profile's first visit of it shows the daily reward over the menu.
function(play out profile script frames)
  file(WRITE ${WORK}/${script}.jsonl "${ARGN}")
  execute_process(COMMAND ${SKIRMORA} --headless --frames ${frames} --seed 3 --profile ${WORK}/${profile}.db
                          --scene MainMenu --date 2026-01-15 --input ${WORK}/${script}.jsonl
    OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script}: skirmora exited with ${rc}: ${stdout} ${stderr}")
  endif()
  string(JSON scene_end GET "${stdout}" scene_end)
  set(${out} ${scene_end} PARENT_SCOPE)
endfunction()

play(end fresh play 30 "{\"frame\": 2, \"press\": \"b_destroyParent\"}\n{\"frame\": 5, \"press\": \"b_play\"}\n")
if(NOT end STREQUAL "1")
  message(FATAL_ERROR "PLAY on a new profile reached \"${end}\", not story level 1")
endif()
file(READ ${WORK}/analytics.jsonl analytics)
string(REGEX MATCHALL "\"FirstTimeEvent\",\"params\":\\[{\"key\":\"Menu\"" first_menu "${analytics}")
list(LENGTH first_menu first_menu_count)
if(NOT first_menu_count EQUAL 1)
  message(FATAL_ERROR "\"FirstTimeEvent\" \"Menu\" was reported ${first_menu_count} times:\n${analytics}")
endif()

play(end fresh locked 30 "{\"frame\": 5, \"press\": \"b_online\"}\n{\"frame\": 8, \"press\": \"b_5players\"}\n{\"frame\": 11, \"press\": \"b_playMultiplayer\"}\n")
if(NOT end STREQUAL "MainMenu")
  message(FATAL_ERROR "a new player pressed into multiplayer (\"${end}\")")
endif()

file(WRITE ${WORK}/veteran.json "{\"format\": \"skirmora-profile\", \"version\": 1, \"keys\": [
  {\"key\": \"firstStart\", \"kind\": \"int\", \"value\": 1},
  {\"key\": \"dailyRew5\", \"kind\": \"int\", \"value\": 15},
  {\"key\": \"weekDay4\", \"kind\": \"int\", \"value\": 15},
  {\"key\": \"StoryLevel\", \"kind\": \"string\", \"value\": \"12\"},
  {\"key\": \"items\", \"kind\": \"string\", \"value\": \"1\"},
  {\"key\": \"lastItem\", \"kind\": \"int\", \"value\": 1},
  {\"key\": \"1\", \"kind\": \"string\", \"value\": \"1;0;0;0;0;0;0;0;0\"},
  {\"key\": \"weapon\", \"kind\": \"string\", \"value\": \"1\"}]}")
execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/veteran.db --import-profile ${WORK}/veteran.json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the veteran profile was not imported: ${out} ${err}")
endif()
play(end veteran online 30 "{\"frame\": 5, \"press\": \"b_online\"}\n{\"frame\": 8, \"press\": \"b_5players\"}\n{\"frame\": 11, \"press\": \"b_playMultiplayer\"}\n")
if(NOT end MATCHES "^[1-5]multiplayer5$")
  message(FATAL_ERROR "five fighters from the multiplayer screen reached \"${end}\"")
endif()

# Back from multiplayer the menu opens on the multiplayer screen: PLAY is on the story screen.
play(end veteran exit 120 "{\"frame\": 2, \"press\": \"b_story\"}\n{\"frame\": 5, \"press\": \"b_play\"}\n{\"frame\": 60, \"press\": \"b_pause\"}\n{\"frame\": 70, \"press\": \"b_exit\"}\n")
if(NOT end STREQUAL "MainMenu")
  message(FATAL_ERROR "the pause card's MENU left the battle for \"${end}\", not the menu")
endif()

file(WRITE ${WORK}/missing.jsonl "{\"frame\": 0, \"key\": \"d\", \"down\": true}\n{\"frame\": 3, \"press\": \"b_nowhere\"}\n")
execute_process(COMMAND ${SKIRMORA} --headless --frames 30 --profile ${WORK}/fresh.db --input ${WORK}/missing.jsonl
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "missing.jsonl line 2: there is no object \"b_nowhere\"")
  message(FATAL_ERROR "a press of a missing object was not reported with its line: ${rc} ${err}")
endif()
file(WRITE ${WORK}/bad.jsonl "{\"frame\": 3, \"tap\": [10, 10]}\n{\"frame\": 4, \"kye\": \"d\"}\n")
execute_process(COMMAND ${SKIRMORA} --headless --frames 30 --profile ${WORK}/fresh.db --input ${WORK}/bad.jsonl
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "bad.jsonl line 2: unknown field \"kye\"")
  message(FATAL_ERROR "a bad line was not reported with its line: ${rc} ${err}")
endif()
