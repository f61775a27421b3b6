include(GoogleTest)

set(test_environment
    SDL_VIDEODRIVER=offscreen
    ALSOFT_DRIVERS=null
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1)

harbourdale_sources(test_sources tests)
harbourdale_program(harbourdale-tests ${test_sources})
target_include_directories(harbourdale-tests PRIVATE tests)
target_link_libraries(harbourdale-tests PRIVATE gmock gtest cpp-httplib)
target_precompile_headers(harbourdale-tests PRIVATE ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)

# One process for each test, so that no test sees what another left in the process-wide services.
gtest_discover_tests(harbourdale-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_LIST unit_tests)
file(WRITE ${CMAKE_BINARY_DIR}/unit_test_properties.cmake
     "set_tests_properties(\${unit_tests} PROPERTIES TIMEOUT 900 ENVIRONMENT \"${test_environment}\")")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/unit_test_properties.cmake)

add_test(NAME Executable COMMAND ${CMAKE_SOURCE_DIR}/tests/executable.sh $<TARGET_FILE:harbourdale>)
set_tests_properties(Executable PROPERTIES TIMEOUT 900 ENVIRONMENT "${test_environment}")
