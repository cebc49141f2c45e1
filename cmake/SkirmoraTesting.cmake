# sk_test(NAME LABEL SOURCES... LIBS...): a GoogleTest executable whose cases CTest lists one by one.
# sk_cli_test(NAME LABEL SCRIPT [DEFINES...]): a CMake script that drives the real executable, given
# -DSKIRMORA=<the game> -DWORK=<a folder of its own> and the extra -D definitions.
include_guard()
find_package(GTest QUIET)
include(GoogleTest)

function(sk_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

function(sk_cli_test name)
  cmake_parse_arguments(T "" "LABEL;SCRIPT;WORK" "DEFINES" ${ARGN})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DSKIRMORA=$<TARGET_FILE:skirmora> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${T_WORK}
            ${T_DEFINES} -P ${CMAKE_CURRENT_SOURCE_DIR}/${T_SCRIPT})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
