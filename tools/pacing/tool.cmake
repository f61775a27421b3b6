harbourdale_sources(pacing_sources tools/pacing)
harbourdale_program(harbourdale-pacing ${pacing_sources} tests/support/fixture_city.cpp)
target_include_directories(harbourdale-pacing PRIVATE tests tools)

# The whole game is too long for the sanitizers, so the tests play only the first city.
add_test(NAME Pacing.first_city COMMAND harbourdale-pacing --city 0)
set_tests_properties(Pacing.first_city PROPERTIES TIMEOUT 900 ENVIRONMENT "${test_environment}")
