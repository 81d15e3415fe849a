# The scene compiler and linter run on the build machine. Qt's configuration points its rcc at the
# build machine's tools, in a cross build too, and the scene tools sit beside it; set FRW_QMLCACHEGEN
# or FRW_QMLLINT to use others.
get_target_property(frw_qt_rcc Qt5::rcc IMPORTED_LOCATION)
get_filename_component(frw_qt_tools ${frw_qt_rcc} DIRECTORY)
find_program(FRW_QMLCACHEGEN qmlcachegen PATHS ${frw_qt_tools} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(FRW_QMLLINT qmllint PATHS ${frw_qt_tools} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# One resource collection of the bundle: a .qrc written from the files found under resources/,
# each addressed by its path relative to that folder.
#
# frw_resource_collection(<name> <out-var> [QML] [ROOT <dir>] FILES <file>...)
#   Compiles the collection and appends to <out-var> what a consumer links: object files for
#   large binary collections, generated sources (precompiled QML included) for a QML collection.
function(frw_resource_collection name out_var)
    cmake_parse_arguments(ARG "QML" "ROOT" "FILES" ${ARGN})
    if(NOT ARG_ROOT)
        set(ARG_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    list(SORT ARG_FILES)
    set(entries "")
    foreach(file IN LISTS ARG_FILES)
        # Files made at build time are addressed like the sources, relative to the build folder.
        cmake_path(IS_PREFIX CMAKE_CURRENT_BINARY_DIR ${file} NORMALIZE made)
        if(made)
            file(RELATIVE_PATH alias ${CMAKE_CURRENT_BINARY_DIR} ${file})
        else()
            file(RELATIVE_PATH alias ${ARG_ROOT} ${file})
        endif()
        string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    set(content "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n")
    # Rewrite only on change, so that an unchanged collection is not compiled again.
    file(CONFIGURE OUTPUT ${qrc} CONTENT "${content}" @ONLY)

    if(ARG_QML)
        frw_precompile_qml(${name} ${qrc} outputs ${ARG_FILES})
    elseif(ARG_FILES)
        qt5_add_big_resources(outputs ${qrc})
    endif()
    set(${out_var} ${${out_var}} ${outputs} PARENT_SCOPE)
endfunction()

# Compiles every scene document and script of a collection ahead of time. Unlike the stock
# compiler macro, the collection keeps its sources: the generated loader registers the whole
# collection (under the name <name>_sources) beside the compiled units.
function(frw_precompile_qml name qrc out_var)
    # qmlcachegen does not create its output folder, and not every generator does it for a command.
    set(output_folder ${CMAKE_CURRENT_BINARY_DIR}/qmlcache)
    file(MAKE_DIRECTORY ${output_folder})
    set(outputs "")
    foreach(file IN LISTS ARGN)
        if(file MATCHES "\\.(qml|js|mjs)$")
            file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${file})
            string(MAKE_C_IDENTIFIER ${relative} unit)
            set(unit_source ${output_folder}/${unit}.cpp)
            add_custom_command(OUTPUT ${unit_source}
                COMMAND ${FRW_QMLCACHEGEN} --resource=${qrc} ${file} -o ${unit_source}
                DEPENDS ${file} ${qrc} VERBATIM)
            list(APPEND outputs ${unit_source})
        endif()
    endforeach()
    set(sources_qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.qrc)
    file(READ ${qrc} content)
    file(CONFIGURE OUTPUT ${sources_qrc} CONTENT "${content}" @ONLY)
    # qmlcachegen writes a loader, not a unit, for an output named like this.
    set(loader ${output_folder}/${name}_qmlcache_loader.cpp)
    add_custom_command(OUTPUT ${loader}
        COMMAND ${FRW_QMLCACHEGEN} --resource-file-mapping=${qrc}=${sources_qrc} ${qrc} -o ${loader}
        DEPENDS ${qrc} VERBATIM)
    qt5_add_resources(resources ${sources_qrc})
    set(${out_var} ${resources} ${outputs} ${loader} PARENT_SCOPE)
endfunction()

# frw_bundle_library(<target> <collection outputs>...)
#   A library that links the given collections into every executable that uses it, registered in
#   the order given. Compiled sources go through an object library; the collections' prebuilt
#   object files are handed to the consumers as they are.
function(frw_bundle_library target)
    set(code ${ARGN})
    list(FILTER code EXCLUDE REGEX "\\.o$")
    set(objects ${ARGN})
    list(FILTER objects INCLUDE REGEX "\\.o$")

    add_library(${target}_code OBJECT ${code})
    target_link_libraries(${target}_code PUBLIC Qt5::Core Qt5::Qml)
    set(linked "")
    set(code_listed FALSE)
    foreach(output IN LISTS ARGN)
        if(output MATCHES "\\.o$")
            list(APPEND linked ${output})
        elseif(NOT code_listed)
            list(APPEND linked $<TARGET_OBJECTS:${target}_code>)
            set(code_listed TRUE)
        endif()
    endforeach()

    add_custom_target(${target}_objects DEPENDS ${objects})
    add_library(${target} INTERFACE)
    target_sources(${target} INTERFACE ${linked})
    target_link_libraries(${target} INTERFACE Qt5::Core)
    add_dependencies(${target} ${target}_objects ${target}_code)
endfunction()
