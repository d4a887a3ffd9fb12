# Turns the assets that need it into files in "baked". The baker runs in every build and skips what is up to date.

marlune_program(marlune-baker tools/baker/Main.cpp LINKS baking)

add_custom_target(bake ALL)
if(TARGET marlune-baker)
    add_custom_command(TARGET bake POST_BUILD
        COMMAND marlune-baker ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/baked)
    add_dependencies(bake marlune-baker)
endif()
foreach(program marlune marlune-server playtest marlune-bench marlune-soak)
    if(TARGET ${program})
        add_dependencies(${program} bake)
    endif()
endforeach()
