# Output options through the real executable: none writes over the profile or another of the
# game's files, by any name, and a write that fails makes the run fail.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
set(P ${WORK}/profile.db)
execute_process(COMMAND ${SKIRMORA} --headless --scene MainMenu --frames 2 --profile ${P} OUTPUT_QUIET RESULT_VARIABLE rc)
execute_process(COMMAND ${SKIRMORA} --profile ${P} --export-profile ${WORK}/elsewhere/before.json OUTPUT_QUIET RESULT_VARIABLE rc2)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "the profile could not be made (${rc} ${rc2})")
endif()
file(CREATE_LINK ${P} ${WORK}/elsewhere/link.png SYMBOLIC)
file(CREATE_LINK ${P} ${WORK}/elsewhere/hard.json RESULT hard)  # a hard link, where the file system allows
file(CREATE_LINK ${P}-wal ${WORK}/elsewhere/dangling.json SYMBOLIC)
file(SHA256 ${P} kept)

set(cases 0)
foreach(option --screenshot --layout-report --record --export-profile)
  foreach(target ${P} ${P}-wal ${P}.damaged-20270101-000000 ${WORK}/elsewhere/link.png ${WORK}/elsewhere/hard.json
                 ${WORK}/elsewhere/dangling.json ${WORK}/skirmora.log ${WORK}/settings.json ${WORK}/cache/x.png)
    if(target MATCHES "hard.json" AND NOT hard EQUAL 0)
      continue()
    endif()
    math(EXPR cases "${cases} + 1")
    execute_process(COMMAND ${SKIRMORA} --headless --scene MainMenu --frames 2 --profile ${P} ${option} ${target}
      RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
    if(rc EQUAL 0 OR NOT err MATCHES "is refused: it is")
      message(FATAL_ERROR "${option} ${target} was not refused (${rc}): ${err}")
    endif()
    file(SHA256 ${P} now)
    if(NOT now STREQUAL kept OR EXISTS ${P}-wal OR EXISTS ${WORK}/cache/x.png)
      message(FATAL_ERROR "${option} ${target} changed the profile's files")
    endif()
  endforeach()
endforeach()

# Other names in the same folder are the player's to choose.
execute_process(COMMAND ${SKIRMORA} --headless --scene MainMenu --frames 2 --profile ${P} --screenshot ${WORK}/shot.png
  --layout-report ${WORK}/layout.json --record ${WORK}/rec.jsonl OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/shot.png OR NOT EXISTS ${WORK}/layout.json OR NOT EXISTS ${WORK}/rec.jsonl)
  message(FATAL_ERROR "outputs beside the profile were refused (${rc})")
endif()

# A full disk: every output that cannot be written fails the run.
if(EXISTS /dev/full)
  foreach(option --screenshot --layout-report --record --export-profile)
    execute_process(COMMAND ${SKIRMORA} --headless --scene MainMenu --frames 2 --profile ${P} ${option} /dev/full
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    math(EXPR cases "${cases} + 1")
    if(rc EQUAL 0)
      message(FATAL_ERROR "${option} /dev/full exited 0")
    endif()
  endforeach()
endif()

message(STATUS "${cases} outputs refused or failed, the profile untouched by each")
