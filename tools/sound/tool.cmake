# Always optimised and never sanitized: every build waits for it to render the music.
add_executable(harbourdale-sound tools/sound/main.cpp tools/sound/score.cpp tools/sound/synthesizer.cpp)
target_compile_options(harbourdale-sound PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_libraries(harbourdale-sound PRIVATE yaml-cpp)

set(sounds ${CMAKE_SOURCE_DIR}/assets/sounds)
file(GLOB scores CONFIGURE_DEPENDS RELATIVE ${sounds} ${sounds}/*/*.yaml)
foreach(score IN LISTS scores)
    string(REGEX REPLACE "yaml$" "wav" wave ${CMAKE_BINARY_DIR}/generated/sounds/${score})
    add_custom_command(OUTPUT ${wave}
        COMMAND harbourdale-sound ${sounds}/instruments.yaml ${sounds}/${score} ${wave}
        DEPENDS harbourdale-sound ${sounds}/instruments.yaml ${sounds}/${score})
    list(APPEND waves ${wave})
endforeach()
add_custom_target(sounds DEPENDS ${waves})
add_dependencies(content sounds)
