# The Qt for Windows that Copperkin.exe is built against (scripts/build-qt-windows.sh loads
# this as CMake's initial cache when it configures qtbase): shared Qt Core, Gui and Widgets
# with the windows platform plugin, the styles and the image formats, its third-party code
# bundled, and everything the program does not use switched off. Any change here gives the
# build a new cache folder.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")

# Debian's host tools (moc, rcc, uic) of the same version do the build-time work.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

foreach(library zlib png jpeg freetype harfbuzz pcre2 doubleconversion)
    set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()

foreach(unused sql network dbus printsupport concurrent xml testlib vulkan icu glib)
    set(FEATURE_${unused} OFF CACHE BOOL "")
endforeach()

# Without OpenGL, Qt 6.4's windows plugin compiles only with dynamic GL off too.
set(INPUT_opengl no CACHE STRING "")
set(FEATURE_opengl OFF CACHE BOOL "")
set(FEATURE_dynamicgl OFF CACHE BOOL "")
# Debian's source leaves out the Wintab header that tablet events need.
set(FEATURE_tabletevent OFF CACHE BOOL "")
