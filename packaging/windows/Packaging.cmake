# The Windows packages: a portable zip and an NSIS installer holding the program, what deploy.py
# gathers beside it (Qt's libraries, plug-ins and the scene modules the bundle imports, the
# compiler's run-time DLLs) and the licences.
set(deploy_script ${CMAKE_CURRENT_LIST_DIR}/deploy.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(compiler_runtime_folder ${libstdcxx} DIRECTORY)
set(FRW_DEPLOY_COMMAND ${Python3_EXECUTABLE} ${deploy_script} --qt ${FRW_WINDOWS_PREFIX}
    --scenes ${PROJECT_SOURCE_DIR}/resources/gui --program $<TARGET_FILE:ferrowline>
    --runtime ${compiler_runtime_folder} --runtime /usr/x86_64-w64-mingw32/lib)

# The exhibit's own start: full screen, German, no cursor, back to the map after three idle minutes.
set(FRW_EXHIBIT_ARGUMENTS "--full-screen --language=de --hide-cursor --idle-reset=180 --kiosk --story-pace")
configure_file(${CMAKE_CURRENT_LIST_DIR}/exhibit.cmd.in ${CMAKE_CURRENT_BINARY_DIR}/exhibit.cmd
    @ONLY NEWLINE_STYLE CRLF)

# The program's icon, drawn from the signet by tools/artwork; the installer wears it too.
set(FRW_PROGRAM_ICON ${PROJECT_SOURCE_DIR}/resources/images/ferrowline.ico)
enable_language(RC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ferrowline.rc.in ${CMAKE_CURRENT_BINARY_DIR}/ferrowline.rc @ONLY)
target_sources(ferrowline PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ferrowline.rc)

# What the installer shows before it installs: the application's licence, in full.
file(READ /usr/share/common-licenses/GPL-3 gpl_text)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/licence.txt
    "Ferrowline (FRW) - Slip Coaching and Virtual Coupling Demonstrator. Copyright 2026 Tavik.\n"
    "Distributed under the GNU General Public License, version 3, because it links Qt Charts.\n"
    "The licences of Qt and the compiler's run-time libraries are in the folder licences.\n\n"
    "${gpl_text}")

install(TARGETS ferrowline RUNTIME DESTINATION .)
install(TARGETS frw_webp_imageformat LIBRARY DESTINATION plugins/imageformats)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/exhibit.cmd DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/resources/data/legal.html DESTINATION licences
    RENAME ferrowline-licences.html)
# The compiler's run-time libraries: GCC's with its run-time exception, MinGW-w64's threads.
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences
    RENAME gcc-runtime-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences
    RENAME mingw-w64-copyright.txt)
# Run at install time, so that a package always holds what this build's program imports.
string(REPLACE ";" "\" \"" deploy_arguments "${FRW_DEPLOY_COMMAND}")
install(CODE "execute_process(COMMAND \"${deploy_arguments}\" --into \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\"
    COMMAND_ERROR_IS_FATAL ANY)")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Ferrowline)
set(CPACK_PACKAGE_VENDOR Tavik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slip Coaching and Virtual Coupling Demonstrator")
set(CPACK_PACKAGE_FILE_NAME ferrowline-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ferrowline)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ferrowline)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/licence.txt)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)

set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis-amd64.sh)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Ferrowline Demonstrator")
set(CPACK_NSIS_DISPLAY_NAME "Ferrowline Demonstrator")
set(CPACK_NSIS_INSTALLED_ICON_NAME ferrowline.exe)
set(CPACK_NSIS_MUI_ICON ${FRW_PROGRAM_ICON})
set(CPACK_NSIS_MUI_UNIICON ${FRW_PROGRAM_ICON})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES ferrowline "Ferrowline Demonstrator")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Ferrowline exhibit.lnk' '$INSTDIR\\\\ferrowline.exe' '${FRW_EXHIBIT_ARGUMENTS}'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Ferrowline exhibit.lnk'")
include(CPack)
