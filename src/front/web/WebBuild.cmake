# What the browser build (emcmake, Debian's emscripten) takes in place of the desktop's packages:
# nothing is downloaded. nlohmann-json is the system's header-only library, seen through a folder
# of its own (the rest of /usr/include is the desktop's libc); the coroutines come from
# <experimental/coroutine> through a shim; exceptions are on, as the game relies on them.
find_path(XIUXIAN_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(web_include "${CMAKE_BINARY_DIR}/system-include")
file(MAKE_DIRECTORY "${web_include}")
file(CREATE_LINK "${XIUXIAN_NLOHMANN_INCLUDE}/nlohmann" "${web_include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${web_include}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/src/front/web/include")
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
