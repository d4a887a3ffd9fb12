# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release or Debug" FORCE)
endif()

# A debug build favours a quick edit-and-run loop, but still optimises the engine so that the game keeps its pace.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
# Once it inlines std::string, g++ 12 sees overruns in it that cannot happen.
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread")
set(MARLUNE_ENGINE_OPTIMISATION $<IF:$<CONFIG:Debug>,-O1,-O2>)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Winvalid-pch -pipe)
# The game's formulas must give the same floats on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)

if(MARLUNE_SANITIZE OR MARLUNE_SANITIZE_THREADS)
    # The libraries are shared there; every object is compiled alike so that all can use the same precompiled headers.
    add_compile_options(-fPIC)
endif()
if(MARLUNE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(MARLUNE_SANITIZE_THREADS)
    # Asio's fences are beyond this sanitizer, and the compiler would stop to say so.
    add_compile_options(-fsanitize=thread -Wno-tsan)
    add_link_options(-fsanitize=thread)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let clones in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
