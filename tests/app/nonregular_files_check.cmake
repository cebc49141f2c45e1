# FIFOs, a device and a folder where the game expects its files, through the real executable:
# each run ends at once with a clear line (a FIFO used to hold every start for good), and a
# script that is no regular file stops the run with a non-zero exit instead of playing on empty.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs the game with a bound on its time, so that a regression fails instead of hanging.
function(run name want_rc want_said)
  execute_process(COMMAND ${SKIRMORA} ${ARGN} TIMEOUT 20 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc MATCHES "timeout")
    message(FATAL_ERROR "${name}: still running after 20 s")
  endif()
  if(NOT rc STREQUAL want_rc)
    message(FATAL_ERROR "${name}: exited with ${rc}, not ${want_rc}: ${out} ${err}")
  endif()
  string(FIND "${err}" "${want_said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: standard error does not say \"${want_said}\": ${err}")
  endif()
endfunction()
function(fifo path)
  execute_process(COMMAND mkfifo ${path} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "mkfifo ${path} failed")
  endif()
endfunction()

set(data ${WORK}/log_fifo)
file(MAKE_DIRECTORY ${data})
fifo(${data}/skirmora.log)
set(said "skirmora.log cannot be written (it is a FIFO, not a regular file)")
run("a FIFO log, a headless start" 0 "${said}" --headless --frames 30 --profile ${data}/profile.db)
run("a FIFO log, --export-profile" 0 "${said}" --profile ${data}/profile.db --export-profile ${WORK}/out.json)
run("a FIFO log, --deliver-notifications" 0 "${said}" --headless --profile ${data}/profile.db --deliver-notifications)

set(data ${WORK}/analytics_fifo)
file(MAKE_DIRECTORY ${data})
fifo(${data}/analytics.jsonl)
run("a FIFO analytics file" 0 "analytics.jsonl (it is a FIFO, not a regular file)"
    --headless --frames 300 --profile ${data}/profile.db)

file(MAKE_DIRECTORY ${WORK}/folder)
run("--input /dev/zero" 2 "--input /dev/zero: cannot be read (it is a device, not a regular file)"
    --headless --frames 30 --profile ${WORK}/input/profile.db --input /dev/zero)
run("--input FOLDER" 2 "(it is a folder, not a regular file)"
    --headless --frames 30 --profile ${WORK}/input/profile.db --input ${WORK}/folder)

# A windowed start fills the art cache; with every file of it replaced by a FIFO the next one
# draws its art afresh.
set(data ${WORK}/art)
run("a windowed start" 0 "" --frames 20 --profile ${data}/profile.db)
file(GLOB arts ${data}/cache/*.art)
if(NOT arts)
  message(FATAL_ERROR "the windowed start kept no art in ${data}/cache")
endif()
foreach(art ${arts})
  file(REMOVE ${art})
  fifo(${art})
endforeach()
run("a windowed start over FIFOs in the art cache" 0 "" --frames 20 --profile ${data}/profile.db)
