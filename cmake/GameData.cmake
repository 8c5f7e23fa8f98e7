# Bakes the workbook in design/ into data/ beside bin/. A bad cell or a broken table rule fails the build.

velmora_program(velmora-bake FOLDERS tools/bake LINKS game)

set(DESIGN ${CMAKE_SOURCE_DIR}/design)
set(BAKED ${CMAKE_BINARY_DIR}/data)
file(GLOB_RECURSE WORKBOOK CONFIGURE_DEPENDS ${DESIGN}/*.csv ${DESIGN}/*.json)
# It bakes again when the workbook changes, or the code that reads, checks or writes it: not for every game source that
# relinks the baker. The generator expression orders the baker first without making it a file to depend on.
velmora_glob(BAKER_SOURCES tools/bake src/devtools/bake src/devtools/import src/devtools/sheets src/core/design
             src/core/numbers src/world/structures src/platform/storage src/platform/text)
add_custom_command(
    OUTPUT ${BAKED}/tuning.json ${BAKED}/database.json
    COMMAND $<TARGET_FILE:velmora-bake> ${DESIGN} ${BAKED}
    DEPENDS ${WORKBOOK} ${BAKER_SOURCES}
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
