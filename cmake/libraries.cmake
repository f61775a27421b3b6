# Every library comes from Debian; tools/packages.sh lists the packages.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE src)
target_include_directories(libraries SYSTEM INTERFACE /usr/include/freetype2 /usr/include/SDL2 /usr/include/imgui)
target_compile_definitions(libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_link_libraries(libraries INTERFACE
    SDL2 GLESv2 EGL imgui stb freetype unibreak openal Recast Detour yaml-cpp z crypto curl fmt)
