# The Debian packages (cpack -G DEB in the build folder, as scripts/build-deb.sh runs it):
# what cmake --install lays out under /usr, with the libraries each needs found by
# dpkg-shlibdeps rather than listed here. Two packages from one run: copperkin, the
# program, and copperkin-sound, the sound module with Qt Multimedia behind it (FFmpeg,
# GStreamer, the audio server's client: some 200 MB on a desktop without them), which
# copperkin only recommends: without it the program runs silent.

set(CPACK_PACKAGE_NAME copperkin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each Debian release gets a build of its own (their libraries differ: Debian 13's are
# the t64 ones), told apart by the version: 1.0.9+deb12, 1.0.9+deb13. apt orders them
# after a plain 1.0.9, the Debian 12 one before the Debian 13 one (a system upgraded from
# 12 to 13 takes the newer build), and both before 1.0.10.
file(STRINGS /etc/os-release os_release_id REGEX "^ID=")
file(STRINGS /etc/os-release os_release_version REGEX "^VERSION_ID=")
string(REGEX REPLACE "^VERSION_ID=\"?([0-9]+).*" "\\1" os_release_version "${os_release_version}")
if(os_release_id STREQUAL "ID=debian" AND os_release_version MATCHES "^[0-9]+$")
    set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}+deb${os_release_version}")
else()
    set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
endif()
set(CPACK_PACKAGE_CONTACT "Copperkin developers <maintainers@copperkin.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

# One package per install component: copperkin, everything's default, and sound.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL copperkin sound)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://copperkin.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_COPPERKIN_PACKAGE_NAME copperkin)
set(CPACK_DEBIAN_COPPERKIN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_COPPERKIN_DESCRIPTION "copper coin on the desktop
Copperkin is a desktop widget: one copper coin in a frameless, transparent
window that stays on the desktop. Drag it to move it, hold Ctrl and turn the
mouse wheel to resize it, double-click it to run a command of your choice, and
right-click it for its menu and a preferences window that edits every setting.")
# Its click sounds come from copperkin-sound; the help pages and links open through
# xdg-open. Without either the program still runs.
set(CPACK_DEBIAN_COPPERKIN_PACKAGE_RECOMMENDS "copperkin-sound (= ${CPACK_DEBIAN_PACKAGE_VERSION}), xdg-utils")
# Built to make the coin a layer surface, the program takes Qt's Wayland platform where the
# compositor offers layer-shell; that platform and LayerShellQt's shell integration are
# plugins, loaded at run time, which dpkg-shlibdeps does not see.
if(COPPERKIN_LAYER_SHELL)
    set(CPACK_DEBIAN_COPPERKIN_PACKAGE_DEPENDS "qt6-wayland, layer-shell-qt")
endif()

set(CPACK_DEBIAN_SOUND_PACKAGE_NAME copperkin-sound)
set(CPACK_DEBIAN_SOUND_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_SOUND_DESCRIPTION "sounds for the Copperkin desktop widget
The module through which Copperkin plays its click sounds with Qt Multimedia.
Without it Copperkin runs silent.")
# Added to what dpkg-shlibdeps finds: the module is loaded by this very program.
set(CPACK_DEBIAN_SOUND_PACKAGE_DEPENDS "copperkin (= ${CPACK_DEBIAN_PACKAGE_VERSION})")

include(CPack)
