# The Debian package (cpack -G DEB in the build folder, as scripts/build-deb.sh runs it):
# what cmake --install lays out under /usr, with the libraries it needs found by
# dpkg-shlibdeps rather than listed here.

set(CPACK_PACKAGE_NAME copperkin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Copperkin developers <maintainers@copperkin.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://copperkin.example.org)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "copper coin on the desktop
Copperkin is a desktop widget: one copper coin in a frameless, transparent
window that stays on the desktop. Drag it to move it, hold Ctrl and turn the
mouse wheel to resize it, double-click it to run a command of your choice, and
right-click it for its menu and a preferences window that edits every setting.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help pages and links open through xdg-open; without it the program still runs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
