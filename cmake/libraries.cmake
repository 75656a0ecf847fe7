find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# All that gameplay may include.
add_library(basics INTERFACE)
target_link_libraries(basics INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image egl glesv2 bullet openal freetype2 harfbuzz stb sqlite3 libcurl)
# FFmpeg is opened when the first video plays; linking it would slow every start.
pkg_check_modules(FFMPEG REQUIRED libavcodec libavformat libavutil libswscale)

add_library(native_libraries INTERFACE)
target_link_libraries(native_libraries INTERFACE PkgConfig::NATIVE Recast Detour DetourCrowd meshoptimizer
    ${CMAKE_DL_LIBS})
