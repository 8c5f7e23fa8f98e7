# Sources are globbed, so adding a file touches no list. A main.cpp belongs to a program, never to a library.

function(velmora_glob result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    set(found "")
    if(ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sources} ${headers})
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(velmora_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    velmora_glob(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
    # Libraries compile side by side: none waits for another to be archived.
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

function(velmora_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;LINKS" ${ARGN})
    velmora_glob(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# Fails the build when a source of the library includes from one of the named folders of src/.
function(velmora_forbid_includes library)
    get_target_property(sources ${library} SOURCES)
    list(JOIN ARGN "|" folders)
    set(stamp ${CMAKE_BINARY_DIR}/${library}-layering.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND sh -c "! grep -HnE '^#include \"(${folders})/' \"$@\"" -- ${sources}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources}
        COMMENT "Checking that ${library} includes nothing from the layers above it"
        VERBATIM)
    add_custom_target(${library}-layering ALL DEPENDS ${stamp})
endfunction()
