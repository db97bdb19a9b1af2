# Warning and sanitizer settings shared by every target of ours.
add_library(sarnholt_options INTERFACE)
target_compile_options(sarnholt_options INTERFACE -Wall -Wextra)
if(SARNHOLT_WERROR)
  target_compile_options(sarnholt_options INTERFACE -Werror)
endif()
# GCC 12's optimiser reports overlaps inside std::string's own inlined copies
# that cannot happen (-Wrestrict, GCC bug 105329, mended in GCC 13): some thirty
# of them, all in the library's code wherever a string is appended to, none at
# a call site of ours. A build shows no warning of its own kind then.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(sarnholt_options INTERFACE -Wno-restrict)
endif()
# lld links the sanitised test programs in a fraction of the time and memory
# of the default linker; any linker will do where it is missing.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" SARNHOLT_HAVE_LLD)
if(SARNHOLT_HAVE_LLD)
  target_link_options(sarnholt_options INTERFACE -fuse-ld=lld)
  # The debug programs' symbols take a third of the room compressed, which
  # matters with several build folders on one disk.
  check_linker_flag(CXX "-fuse-ld=lld;-Wl,--compress-debug-sections=zlib" SARNHOLT_HAVE_COMPRESSED_DEBUG)
  if(SARNHOLT_HAVE_COMPRESSED_DEBUG)
    target_link_options(sarnholt_options INTERFACE -Wl,--compress-debug-sections=zlib)
  endif()
endif()
if(SARNHOLT_SANITIZE)
  target_compile_options(sarnholt_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # The sanitized programs start some nine hundred times a test run: linked at
  # a fixed address, their millions of relocations are resolved once at link
  # time instead of at every start (0.42 s -> 0.26 s for the game's tests).
  target_link_options(sarnholt_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()
if(SARNHOLT_FUZZ)
  # Undefined behaviour stops a fuzz run, as it stops a test.
  target_compile_options(sarnholt_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(sarnholt_options INTERFACE -fsanitize=address,undefined)
endif()

# A layer is one static library globbed from its folders, so that a new
# class needs no edit of the build files.
function(sarnholt_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A layer that has no classes yet still links.
    set(stub "${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp")
    file(WRITE "${stub}" "namespace { [[maybe_unused]] int ${name}_empty = 0; }\n")
    list(APPEND sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC sarnholt_options ${L_DEPS})
endfunction()

include(cmake/SuiteTests.cmake)

# One test executable per layer. Its tests are discovered suite by suite (a
# ctest test runs one suite in one process, see SuiteTests.cmake), or with
# EACH_TEST test by test, for programs whose every test is long.
# TIMEOUT gives its tests a limit of their own in place of the preset's; COST
# (ctest's estimate, in seconds) starts long tests first where ctest has not
# timed them yet (a fresh clone), so that none of them is left for the end.
# SOURCES adds sources named one by one to those of DIRS, OBJECTS object libraries
# (helpers compiled once for several programs), GROUP labels beside the program's
# own name (a group of programs run together).
function(sarnholt_test_exe name)
  cmake_parse_arguments(T "EACH_TEST" "TIMEOUT;COST;MIXED" "DIRS;DEPS;SOURCES;OBJECTS;GROUP" ${ARGN})
  set(sources ${T_SOURCES})
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(objects "")
  foreach(library IN LISTS T_OBJECTS)
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  add_executable(${name} ${sources} ${objects})
  target_link_libraries(${name} PRIVATE ${T_DEPS} sarnholt_test_support GTest::gmock GTest::gtest)
  # The same sources compiled apart and never linked (SARNHOLT_TESTS_CHECK): the optimised build
  # compiles them with its compiler too, so that no test source warns with either compiler.
  if(SARNHOLT_TESTS_CHECK)
    add_library(${name}_sources OBJECT EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${name}_sources PRIVATE ${T_DEPS} sarnholt_test_support GTest::gmock GTest::gtest)
  endif()
  # Tests read the sample app folder; building a test program brings it up to date.
  if(TARGET sample_app)
    add_dependencies(${name} sample_app)
  endif()
  # The environment the tests need is set by their shared main (tests/support/TestMain.cpp).
  # Labelled by their program, so that a preset can run one program's tests (the end-to-end roads).
  set(properties LABELS ${name})
  if(T_TIMEOUT)
    list(APPEND properties TIMEOUT ${T_TIMEOUT})
  endif()
  if(T_COST)
    list(APPEND properties COST ${T_COST})
  endif()
  if(T_EACH_TEST)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
  else()
    sarnholt_discover_suites(${name} PROPERTIES ${properties} GROUP ${T_GROUP})
  endif()
  # Each suite runs in a process of its own; these runs (MIXED n of them, each a share of every test,
  # shuffled) put suites after one another in one process, so that a test leaning on what another suite
  # left behind fails too. Each share has a seed of its own, fixed, so that a failure repeats with the
  # same program; the order still changes as tests come and go.
  if(T_MIXED)
    math(EXPR last "${T_MIXED} - 1")
    foreach(index RANGE ${last})
      math(EXPR seed "${index} + 1")
      add_test(NAME ${name}_mixed_${index} COMMAND ${name} --gtest_shuffle --gtest_random_seed=${seed})
      set_tests_properties(${name}_mixed_${index} PROPERTIES ${properties}
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_MIXED};GTEST_SHARD_INDEX=${index}")
      if(T_GROUP)
        set_property(TEST ${name}_mixed_${index} APPEND PROPERTY LABELS ${T_GROUP})
      endif()
    endforeach()
  endif()
endfunction()
