# The software renderer compiles each mixture of shader and state the first time that it is drawn, which can hold up
# that frame by a tenth of a second or more, and it keeps what it compiled on disk, in the user's cache folder. So the
# build draws every scene once, offscreen, whenever the shaders or the script change, and a first game finds them
# compiled. A build that cannot draw says so and goes on.

if(MARLUNE_SANITIZE OR MARLUNE_SANITIZE_THREADS)
    set(warms_by_default OFF)
else()
    set(warms_by_default ON)
endif()
option(MARLUNE_WARM_SHADER_CACHE "Draw every scene once after building, so that a first game need not compile shaders"
       ${warms_by_default})

if(MARLUNE_WARM_SHADER_CACHE AND TARGET playtest)
    set(script ${PROJECT_SOURCE_DIR}/tools/shader-cache/scenes.play)
    set(stamp ${PROJECT_BINARY_DIR}/shader-cache.stamp)
    set(shader_sources
        ${PROJECT_SOURCE_DIR}/src/engine/render/MeshShading.cpp
        ${PROJECT_SOURCE_DIR}/src/engine/render/PaintBatcher.cpp
        ${PROJECT_SOURCE_DIR}/src/engine/render/PostRender.cpp
        ${PROJECT_SOURCE_DIR}/src/engine/render/Shader.cpp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND sh -c "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \"$0\" --draw --out \"$1\" \"$2\" >/dev/null || echo 'Could not draw the scenes, so a first game will compile its shaders as it goes'"
                $<TARGET_FILE:playtest> ${PROJECT_BINARY_DIR}/shader-cache ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${script} ${shader_sources}
        COMMENT "Drawing every scene once, so that the software renderer's shaders are compiled before a first game"
        VERBATIM)
    add_custom_target(shader-cache ALL DEPENDS ${stamp})
    add_dependencies(shader-cache playtest)
    add_dependencies(programs shader-cache)
endif()
