# The libraries of a Windows cross build that do not come from the cross-built Qt: Debian's
# header-only fmt, spdlog and nlohmann-json as they are, and the build machine's own Qt translation
# tools, whose output does not depend on the target.
set(host_include_folder /usr/include)
foreach(header spdlog/spdlog.h fmt/format.h nlohmann/json.hpp)
    if(NOT EXISTS ${host_include_folder}/${header})
        message(FATAL_ERROR "${host_include_folder}/${header} is missing: run scripts/windows-dependencies.sh")
    endif()
endforeach()

# Only these three folders of the build machine's headers: the rest are Linux's.
set(header_only_folder ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${header_only_folder})
foreach(folder spdlog fmt nlohmann)
    file(CREATE_LINK ${host_include_folder}/${folder} ${header_only_folder}/${folder} SYMBOLIC)
endforeach()

add_library(frw_header_only INTERFACE)
target_include_directories(frw_header_only SYSTEM INTERFACE ${header_only_folder})

add_library(spdlog::spdlog INTERFACE IMPORTED)
target_link_libraries(spdlog::spdlog INTERFACE frw_header_only)
target_compile_definitions(spdlog::spdlog INTERFACE FMT_HEADER_ONLY)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_link_libraries(nlohmann_json::nlohmann_json INTERFACE frw_header_only)

find_package(Qt5LinguistTools 5.15 REQUIRED PATHS /usr/lib/x86_64-linux-gnu/cmake
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
