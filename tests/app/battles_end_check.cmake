# Battles that once stood still for the whole five minutes end: a hero with weapon template 24
# (a long scythe) in story levels 19 and 24 at seed 2, and "4Survival" at seed 10.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SKIRMORA} --headless --scene MainMenu --frames 1 --profile ${WORK}/fresh.db OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/fresh.db --export-profile ${WORK}/fresh.json OUTPUT_QUIET)
file(READ ${WORK}/fresh.json profile)
string(REPLACE "\"value\": \"1;0;0;0;0;0;0;0;0\"" "\"value\": \"24;0;0;0;0;0;0;0;0\"" scythe "${profile}")
if(scythe STREQUAL profile)
  message(FATAL_ERROR "the first-start profile has no weapon item to change:\n${profile}")
endif()
file(WRITE ${WORK}/scythe.json "${scythe}")
execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/scythe.db --import-profile ${WORK}/scythe.json
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the profile with weapon template 24 could not be imported")
endif()

function(expect_end scene seed db)
  file(COPY_FILE ${db} ${WORK}/run.db)
  execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene ${scene} --seed ${seed} --profile ${WORK}/run.db
    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  string(JSON result GET "${out}" result)
  if(NOT rc EQUAL 0 OR result STREQUAL "none")
    message(SEND_ERROR "${scene} at seed ${seed} did not end: ${out}")
  endif()
endfunction()

expect_end(19 2 ${WORK}/scythe.db)
expect_end(24 2 ${WORK}/scythe.db)
expect_end(4Survival 10 ${WORK}/fresh.db)
