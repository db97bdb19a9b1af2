# Run by ctest as it starts (see SuiteTests.cmake): lists the program's suites
# when the program is newer than the list, then adds one test a suite. A suite
# runs its tests in a shuffled order, a new one each run (the program prints
# its seed; --gtest_random_seed=N repeats it), so that no test leans on what
# ran before it.
# The test main prints this when every test that ran was skipped: such a suite is skipped, not passed.
set(SKIPPED_MARK "every test that ran was skipped")
if(NOT EXISTS "${SUITE_PROGRAM}")
  add_test("${SUITE_TARGET}_NOT_BUILT" "${SUITE_TARGET}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${SUITE_LIST}" OR NOT "${SUITE_LIST}" IS_NEWER_THAN "${SUITE_PROGRAM}" OR
   NOT "${SUITE_LIST}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}" OR
   NOT "${SUITE_LIST}" IS_NEWER_THAN "${CMAKE_PARENT_LIST_FILE}")
  execute_process(
    COMMAND "${SUITE_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listed
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SUITE_PROGRAM} --gtest_list_tests failed (${status}):\n${listed}\n${errors}")
  endif()
  # A suite's line starts at the left ("Suite." or "Prefix/Suite.  # TypeParam = ..."),
  # its tests' lines are indented under it.
  string(REGEX MATCHALL "(^|\n)[^ \n][^\n]*" lines "${listed}")
  set(tests "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(REGEX REPLACE "\\.( +#.*)?$" "" suite "${line}")
    string(APPEND tests
      "add_test([==[${suite}]==] [==[${SUITE_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==] --gtest_shuffle)\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES SKIP_REGULAR_EXPRESSION [==[${SKIPPED_MARK}]==] ${SUITE_PROPERTIES})\n")
    if(SUITE_LABELS)
      # The program's own label and those of its group, as one list.
      string(APPEND tests
        "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${SUITE_TARGET};${SUITE_LABELS}]==])\n")
    endif()
  endforeach()
  file(WRITE "${SUITE_LIST}" "${tests}")
endif()
include("${SUITE_LIST}")
