# The outside libraries. tools/packages.txt lists the Debian packages that hold them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_program(PROTOC protoc REQUIRED)
pkg_check_modules(OUTSIDE REQUIRED
    sdl2 SDL2_image SDL2_mixer freetype2 glesv2 fmt pugixml zlib protobuf libcrypto libcurl sqlite3)

# Every target gets the same flags, which is what lets them share precompiled headers.
include_directories(SYSTEM ${OUTSIDE_INCLUDE_DIRS})
add_compile_options(${OUTSIDE_CFLAGS_OTHER})
set(MARLUNE_LIBRARIES ${OUTSIDE_LINK_LIBRARIES} Threads::Threads)
