# add_layer(NAME [FOLDER dir] [EXCLUDE regex] [PUBLIC libs...] [PRIVATE libs...])
#
# One static library from every source under src/NAME. Its include folder holds a link to that folder alone, so a layer
# sees only its own headers and those of the layers it links: an include that points upwards does not compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "FOLDER;EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    if(NOT LAYER_FOLDER)
        set(LAYER_FOLDER ${name})
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${LAYER_FOLDER}/*.cpp)
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()

    set(link ${PROJECT_BINARY_DIR}/layers/${name}/${LAYER_FOLDER})
    cmake_path(GET link PARENT_PATH linkFolder)
    file(MAKE_DIRECTORY ${linkFolder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${LAYER_FOLDER} ${link} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/layers/${name})
    target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
endfunction()
