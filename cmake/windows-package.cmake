# What a Windows user downloads (cpack in the build folder): the program folder as a
# zip to unpack and start anywhere, and an installer with a Start-menu entry and an
# uninstaller. Both are named with the version.

set(CPACK_PACKAGE_NAME Copperkin)
set(CPACK_PACKAGE_VENDOR Copperkin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A copper coin on the desktop")
set(CPACK_PACKAGE_FILE_NAME Copperkin-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Copperkin)
# One entry in Windows' list of installed programs and one Start-menu folder, whatever the
# version: a newer installer replaces the older installation.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Copperkin)
set(CPACK_GENERATOR ZIP NSIS)
# The zip holds one folder, named like the zip, with the program at its top.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# A 64-bit installer for a 64-bit program: it runs where Windows runs no 32-bit programs.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The Start-menu entry starts the program at the top of the installed folder.
set(CPACK_PACKAGE_EXECUTABLES Copperkin Copperkin)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# A second entry opens the preferences (a running copy is asked to show them, or the program
# starts with them): the way in for whoever cannot click the coin, as the launcher's
# "Preferences" action is on Linux. CPack writes these into its own configuration file, which
# reads them once more: hence the doubled backslashes, and NSIS's single quotes.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "    CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Copperkin Preferences.lnk' '$INSTDIR\\\\Copperkin.exe' 'preferences'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "    Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Copperkin Preferences.lnk'")
# Also the Start-menu folder's name and, without the version, the list entry's.
set(CPACK_NSIS_PACKAGE_NAME Copperkin)
set(CPACK_NSIS_DISPLAY_NAME Copperkin)
set(CPACK_NSIS_INSTALLED_ICON_NAME Copperkin.exe)
set(CPACK_NSIS_MUI_ICON "${CMAKE_BINARY_DIR}/src/Copperkin.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_BINARY_DIR}/src/Copperkin.ico")
# Our own template (cmake/nsis/NSIS.template.in) in place of CPack's: for one user
# without elevation or for everyone, an upgrade that keeps the start-at-login value, a
# running copy closed first, and the list entry and version information Windows shows.
set(CPACK_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/nsis")
# No licence page: the MIT licence asks nothing of who installs the program, so there is
# nothing to agree to. LICENSE and THIRD-PARTY-NOTICES.txt are installed with it.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# No file's time goes into the installer (the installed files get the time of installing):
# cpack writes some of the files it packs at packing time, and the same sources must give
# the same installer.
string(APPEND CPACK_NSIS_DEFINES "\nSetDateSave off")
# The installer is named apart from the program it installs.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/windows-package-names.cmake")

include(CPack)
