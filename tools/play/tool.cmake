harbourdale_sources(play_sources tools/play)
harbourdale_program(harbourdale-play ${play_sources})
target_include_directories(harbourdale-play PRIVATE tools)

# Each script directly in tests/play/ is a test; those in its folders are only included by others.
file(GLOB play_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/play/*.play)
foreach(script IN LISTS play_scripts)
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME Play.${name} COMMAND harbourdale-play ${script})
    set_tests_properties(Play.${name} PROPERTIES TIMEOUT 1800 ENVIRONMENT "${test_environment}")
endforeach()

# The driver must notice faults: each of these has to fail as its first line says.
file(GLOB failing_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/play/failing/*.play)
foreach(script IN LISTS failing_scripts)
    get_filename_component(name ${script} NAME_WE)
    file(STRINGS ${script} reason LIMIT_COUNT 1)
    string(REPLACE "# fails with: " "FAILED: .*" reason "${reason}")
    add_test(NAME Play.failing.${name} COMMAND harbourdale-play ${script})
    set_tests_properties(Play.failing.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${reason}" ENVIRONMENT "${test_environment}")
endforeach()
target_include_directories(harbourdale-play PRIVATE tests)
