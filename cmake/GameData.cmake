# Bakes the workbook in design/ into data/ beside bin/. A bad cell or a broken table rule fails the build.

velmora_program(velmora-bake FOLDERS tools/bake LINKS game)

set(DESIGN ${CMAKE_SOURCE_DIR}/design)
set(BAKED ${CMAKE_BINARY_DIR}/data)
file(GLOB_RECURSE WORKBOOK CONFIGURE_DEPENDS ${DESIGN}/*.csv ${DESIGN}/*.json)
add_custom_command(
    OUTPUT ${BAKED}/tuning.json ${BAKED}/database.json
    COMMAND velmora-bake ${DESIGN} ${BAKED}
    DEPENDS velmora-bake ${WORKBOOK}
    COMMENT "Baking the design workbook"
    VERBATIM)
add_custom_target(game-data ALL DEPENDS ${BAKED}/tuning.json ${BAKED}/database.json)

# The cheat panel's sync reads the workbook again while the game runs.
file(MAKE_DIRECTORY ${BAKED})
file(CREATE_LINK ${DESIGN} ${BAKED}/workbook SYMBOLIC)

foreach(program velmora velmora-drive velmora-bot velmora-quiz game-tests play-tests velmora-bench velmora-monkey
                velmora-fuzz)
    if(TARGET ${program})
        add_dependencies(${program} game-data)
    endif()
endforeach()
