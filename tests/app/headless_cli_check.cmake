# Runs `skirmora --headless` like a player would and checks what it prints and writes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(run_game out seed)
  execute_process(COMMAND ${SKIRMORA} --headless --scene Sandbox --frames 240 --seed ${seed} --profile ${WORK}/profile.db ${ARGN}
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "skirmora exited with ${rc}: ${stdout}")
  endif()
  string(JSON digest GET "${stdout}" digest)
  string(JSON frames GET "${stdout}" frames)
  if(NOT frames EQUAL 240)
    message(FATAL_ERROR "expected 240 frames, got ${frames}")
  endif()
  set(${out} ${digest} PARENT_SCOPE)
endfunction()

run_game(a 7)
run_game(b 7 --screenshot ${WORK}/shot.png)
run_game(c 8)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "same seed, different digests: ${a} ${b} (a screenshot must not change the game)")
endif()
if(a STREQUAL c)
  message(FATAL_ERROR "seeds 7 and 8 gave the same digest ${a}")
endif()
file(READ ${WORK}/shot.png sig LIMIT 8 HEX)
if(NOT sig STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "screenshot is not a PNG (${sig})")
endif()

execute_process(COMMAND ${SKIRMORA} --frames abc RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "--frames needs")
  message(FATAL_ERROR "a bad --frames value was not refused clearly: ${rc} ${err}")
endif()
execute_process(COMMAND ${SKIRMORA} --headless --frames 2 --scene Nowhere --profile ${WORK}/profile.db
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "Nowhere")
  message(FATAL_ERROR "an unknown scene was not reported: ${rc} ${err}")
endif()

# A profile made by a first start (the main menu writes it), moved
# out and back in, reads the same.
execute_process(COMMAND ${SKIRMORA} --headless --scene MainMenu --frames 2 --profile ${WORK}/profile.db OUTPUT_QUIET RESULT_VARIABLE rc)
execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/profile.db --export-profile ${WORK}/first.json
  RESULT_VARIABLE rc OUTPUT_QUIET)
file(READ ${WORK}/first.json first)
string(JSON gold_kind GET "${first}" keys 0 kind)
string(FIND "${first}" "\"key\": \"gold\"" has_gold)
string(FIND "${first}" "\"value\": \"1;0;0;0;0;0;0;0;0\"" has_item)
if(NOT rc EQUAL 0 OR has_gold EQUAL -1 OR has_item EQUAL -1)
  message(FATAL_ERROR "the first-start profile did not export as expected (${rc}):\n${first}")
endif()
execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/moved.db --import-profile ${WORK}/first.json
  RESULT_VARIABLE rc1 OUTPUT_QUIET)
execute_process(COMMAND ${SKIRMORA} --profile ${WORK}/moved.db --export-profile ${WORK}/again.json
  RESULT_VARIABLE rc2 OUTPUT_QUIET)
file(READ ${WORK}/again.json again)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT first STREQUAL again)
  message(FATAL_ERROR "export, import, export changed the profile (${rc1} ${rc2})")
endif()

# An autoplay battle ends by itself and says how.
execute_process(COMMAND ${SKIRMORA} --headless --autoplay --scene 5 --seed 1 --profile ${WORK}/auto.db
  OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
string(JSON result ERROR_VARIABLE no_result GET "${stdout}" result)
if(NOT rc EQUAL 0 OR NOT (result STREQUAL "victory" OR result STREQUAL "defeat"))
  message(FATAL_ERROR "an autoplay battle did not end with a result (${rc}): ${stdout}")
endif()
