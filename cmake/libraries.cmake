find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

# What any of our code may include.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json pugixml::pugixml)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine talks to.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer vorbisfile glesv2 freetype2 harfbuzz fribidi box2d libcrypto libzip liblz4)
# Loaded only when first used (engine/platform/shared_library.h), so only their headers.
pkg_check_modules(LOADED_LATER REQUIRED SDL2_image libcurl)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::PLATFORM png Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(engine_libraries SYSTEM INTERFACE ${LOADED_LATER_INCLUDE_DIRS})

pkg_check_modules(SAVE_FILE REQUIRED IMPORTED_TARGET liblz4 libcrypto)
add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE PkgConfig::SAVE_FILE)

# The system's own Python comes first: a version manager's shim costs a second at every call.
find_program(Python3_EXECUTABLE python3 HINTS /usr/bin)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
