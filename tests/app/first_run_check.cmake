# A newcomer's first start through the real executable: a plain start opens the start scene with
# the privacy policy; accepting it shows the splash with the consent form over it; once that is
# answered the splash hands over to the menu; PLAY opens the first battle. A second start skips
# the policy and the form; the first battle's lesson stops the game until
# its hint is tapped through. Each first-time moment is reported once.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run out frames script)
  file(WRITE ${WORK}/run.jsonl "${script}")
  execute_process(COMMAND ${SKIRMORA} --headless --frames ${frames} --seed 5 --date 2026-01-15 --profile ${WORK}/fresh.db
                          --input ${WORK}/run.jsonl
    OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "skirmora exited with ${rc}: ${stdout} ${stderr}")
  endif()
  string(JSON first GET "${stdout}" scene)
  string(JSON end GET "${stdout}" scene_end)
  string(JSON seconds GET "${stdout}" game_seconds)
  set(${out} "${first} ${end}" PARENT_SCOPE)
  set(game_seconds ${seconds} PARENT_SCOPE)
endfunction()

function(count_first_time key expected)
  file(READ ${WORK}/analytics.jsonl analytics)
  string(REGEX MATCHALL "\"FirstTimeEvent\",\"params\":\\[{\"key\":\"${key}\"" hits "${analytics}")
  list(LENGTH hits n)
  if(NOT n EQUAL ${expected})
    message(FATAL_ERROR "\"FirstTimeEvent\" \"${key}\" was reported ${n} times, not ${expected}:\n${analytics}")
  endif()
endfunction()

# Without an answer the gate holds: five seconds later the start scene is still open.
run(seen 300 "{\"frame\": 2, \"key\": \"d\", \"down\": true}\n")
if(NOT seen STREQUAL "firstScene firstScene")
  message(FATAL_ERROR "a plain start without accepting the policy went \"${seen}\"")
endif()

# Accept, the consent form over the splash (the splash waits for it), the menu about 3.5 s
# after the answer with the day's reward over it, then PLAY.
run(seen 340 "{\"frame\": 5, \"press\": \"b_accept\"}\n{\"frame\": 20, \"press\": \"b_consentAgree\"}\n{\"frame\": 316, \"press\": \"b_destroyParent\"}\n{\"frame\": 320, \"press\": \"b_play\"}\n")
if(NOT seen STREQUAL "firstScene 1")
  message(FATAL_ERROR "accept, consent, splash, menu, PLAY went \"${seen}\", not to story level 1")
endif()
file(READ ${WORK}/settings.json settings)
if(NOT settings MATCHES "\"adConsentPersonalised\": true")
  message(FATAL_ERROR "the consent answer was not kept with the settings:\n${settings}")
endif()

# Neither the policy nor the consent is asked again: the splash hands over by itself, to the
# menu with the reward calendar over it (claimed here, so that it stays away for the lesson).
run(seen 260 "{\"frame\": 236, \"press\": \"b_getRewards\"}\n{\"frame\": 242, \"press\": \"b_destroyParent\"}\n{\"frame\": 250, \"press\": \"b_story\"}\n")
if(NOT seen STREQUAL "firstScene MainMenu")
  message(FATAL_ERROR "a second start went \"${seen}\", not through the splash to the menu")
endif()
# The lesson: walk along the arrow (the opponent comes, time stops), then Return on the prompt.
file(COPY_FILE ${WORK}/fresh.db ${WORK}/before.db)
set(walk "{\"frame\": 230, \"press\": \"b_play\"}\n{\"frame\": 290, \"key\": \"d\", \"down\": true}\n{\"frame\": 390, \"key\": \"d\", \"down\": false}\n")
run(seen 1100 "${walk}")
set(frozen ${game_seconds})
file(COPY_FILE ${WORK}/before.db ${WORK}/fresh.db)
run(seen 1100 "${walk}{\"frame\": 1000, \"key\": \"return\", \"down\": true}\n{\"frame\": 1001, \"key\": \"return\", \"down\": false}\n")
string(REGEX REPLACE "\\..*" "" frozen_whole "${frozen}")
math(EXPR after_tap "${frozen_whole} + 2")
if(NOT seen STREQUAL "firstScene 1" OR frozen GREATER 10 OR game_seconds LESS after_tap)
  message(FATAL_ERROR "the first battle's lesson: \"${seen}\", ${frozen} s of play while the hint waits, ${game_seconds} s after the tap")
endif()
count_first_time(Splash 1)
count_first_time(Menu 1)
count_first_time(Gameplay 1)

# Each start moved the reminder to 12 hours after it; a timer's --deliver-notifications shows it
# once it is due, and only once.
function(deliver date expected)
  execute_process(COMMAND ${SKIRMORA} --deliver-notifications --headless --date ${date} --profile ${WORK}/fresh.db
    OUTPUT_VARIABLE stdout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT stdout MATCHES "skirmora: ${expected} notification")
    message(FATAL_ERROR "--deliver-notifications on ${date} said \"${stdout}\" (exit ${rc}), not ${expected} delivered")
  endif()
endfunction()
deliver(2026-01-15 0)
deliver(2026-01-17 1)
deliver(2026-01-17 0)
