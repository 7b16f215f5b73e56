# System libraries of the platform layers, as imported targets. Included by our
# own build and installed with the package, so a consumer finds the same ones.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FD_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FD_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FD_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(FD_SDL2 IMPORTED_TARGET sdl2)
