# VERDANTIA_SANITIZE builds everything but the baker with AddressSanitizer and UBSan.
option(VERDANTIA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(VERDANTIA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
    add_library(sanitizer-defaults OBJECT ${PROJECT_SOURCE_DIR}/tools/sanitize/DefaultOptions.cpp)
endif()

# add_program(NAME SOURCES...): an executable which, in the sanitizer build, carries the runtimes' default options. The
# test sanitize.defaults checks each one made so.
function(add_program name)
    add_executable(${name} ${ARGN})
    if(VERDANTIA_SANITIZE)
        target_link_libraries(${name} PRIVATE sanitizer-defaults)
        set_property(GLOBAL APPEND PROPERTY VERDANTIA_PROGRAMS ${name})
    endif()
endfunction()
