find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(HOST REQUIRED IMPORTED_TARGET sdl2 libpng glesv2 sqlite3 libcrypto)
# Opened while the game runs, rather than linked: only their headers are needed to build.
pkg_check_modules(OPENED REQUIRED SDL2_mixer SDL2_image libcurl)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 harfbuzz libzip)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(TOOLS REQUIRED IMPORTED_TARGET glib-2.0 libpng pugixml vorbisenc vorbis ogg libzip)
# The packer opens the SVG library when it first rasterises, rather than every tool linking it and what it brings in.
pkg_check_modules(SVG REQUIRED librsvg-2.0)

# The feature macros that these ask for change nothing for us, but would void the precompiled header.
set_target_properties(PkgConfig::HOST PkgConfig::ENGINE PkgConfig::TOOLS PROPERTIES INTERFACE_COMPILE_OPTIONS "")
