# The system libraries, each as a target PkgConfig::<NAME>. scripts/packages.txt names their packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl)
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL_image)
pkg_check_modules(SDL_GFX REQUIRED IMPORTED_TARGET SDL_gfx)
pkg_check_modules(GL REQUIRED IMPORTED_TARGET gl)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(MIKMOD REQUIRED IMPORTED_TARGET libmikmod)

# Only the content builder draws with these.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)

if(ORVANTA_TESTS)
    pkg_check_modules(GTEST REQUIRED IMPORTED_TARGET gmock_main)
    pkg_check_modules(BENCHMARK REQUIRED IMPORTED_TARGET benchmark)
endif()
