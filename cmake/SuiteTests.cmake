# Each test suite of a GoogleTest program as one ctest test, whose tests run in
# one process: a process's start (loading a program of several hundred
# megabytes, the sanitizers' set-up and checks at its end) and a shared set-up
# are paid once a suite instead of once a test. The suites are listed when
# ctest starts, after every build of the program, as gtest_discover_tests'
# PRE_TEST mode does; a ctest test is named after its suite and carries the
# given properties (its labels, a limit of its own) and the labels of GROUP beside them.
function(sarnholt_discover_suites target)
  cmake_parse_arguments(S "" "" "PROPERTIES;GROUP" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  string(CONCAT content
    "set(SUITE_PROGRAM [==[$<TARGET_FILE:${target}>]==])\n"
    "set(SUITE_TARGET [==[${target}]==])\n"
    "set(SUITE_LIST [==[${base}_tests.cmake]==])\n"
    "set(SUITE_PROPERTIES [==[${S_PROPERTIES}]==])\n"
    "set(SUITE_LABELS [==[${S_GROUP}]==])\n"
    "include([==[${CMAKE_SOURCE_DIR}/cmake/SuiteTestsList.cmake]==])\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
