# Each drawing under assets/sprites becomes a picture at two pixels for each canvas unit. The engine packs the pictures
# into its atlas as they are needed.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/sprites/*.svg)

# Layers that several drawings share, such as the athletes' faces and hair.
file(GLOB_RECURSE layers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/*.xml)

set(pictures)
foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "svg$" "png" picture ${CMAKE_BINARY_DIR}/generated/${drawing})
    cmake_path(GET drawing PARENT_PATH folder)
    set(ownLayers ${layers})
    list(FILTER ownLayers INCLUDE REGEX "/${folder}/layers/")
    add_custom_command(
        OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --zoom 2 --output ${picture} ${CMAKE_SOURCE_DIR}/assets/${drawing}
        DEPENDS ${CMAKE_SOURCE_DIR}/assets/${drawing} ${ownLayers}
        COMMENT "Drawing ${drawing}")
    list(APPEND pictures ${picture})
endforeach()

add_custom_target(sprites DEPENDS ${pictures})
add_dependencies(content sprites)
