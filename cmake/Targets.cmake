# Libraries and programs find their sources by folder, so adding a file touches no list.

set(MARLUNE_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <stdexcept> <string> <thread> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# A target that only holds a precompiled header.
function(marlune_headers name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} PRIVATE ${MARLUNE_COMMON_HEADERS} ${ARGN})
endfunction()

marlune_headers(game_headers)
marlune_headers(engine_headers)
target_compile_options(engine_headers PRIVATE ${MARLUNE_ENGINE_OPTIMISATION})

# Under the sanitizers every program that holds the whole game is some 400 MB, so there the libraries are shared and
# each program holds only its own code.
if(MARLUNE_SANITIZE OR MARLUNE_SANITIZE_THREADS)
    set(MARLUNE_LIBRARY_KIND SHARED)
else()
    set(MARLUNE_LIBRARY_KIND STATIC)
endif()

# Takes every source below the folders but the programs' entry points. STATIC keeps a library static everywhere.
function(marlune_library name)
    cmake_parse_arguments(ARG "STATIC" "HEADERS" "FOLDERS;LINKS" ${ARGN})
    set(kind ${MARLUNE_LIBRARY_KIND})
    if(ARG_STATIC)
        set(kind STATIC)
    endif()
    if(NOT ARG_HEADERS)
        set(ARG_HEADERS game_headers)
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/(Server)?Main\\.cpp$")
    add_library(${name} ${kind} ${PROJECT_BINARY_DIR}/Empty.cpp ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
endfunction()

function(marlune_program name main)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB source CONFIGURE_DEPENDS ${main})
    if(source)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${ARG_LINKS})
        target_precompile_headers(${name} REUSE_FROM game_headers)
        add_dependencies(programs ${name})
    endif()
endfunction()

# Compiles the folder's .proto files into the target; each is included as "generated/<name>.pb.h".
function(marlune_protocol_buffers target folder)
    file(GLOB_RECURSE definitions CONFIGURE_DEPENDS ${folder}/*.proto)
    set(out ${PROJECT_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${out})
    foreach(definition ${definitions})
        cmake_path(GET definition STEM name)
        cmake_path(GET definition PARENT_PATH parent)
        add_custom_command(OUTPUT ${out}/${name}.pb.cc ${out}/${name}.pb.h
            COMMAND ${PROTOC} -I${parent} --cpp_out=${out} ${definition} DEPENDS ${definition})
        target_sources(${target} PRIVATE ${out}/${name}.pb.cc)
    endforeach()
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR})
endfunction()
