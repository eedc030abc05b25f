# The Qt for Windows that Copperkin.exe is built against (scripts/build-qt-windows.sh loads
# this as CMake's initial cache when it configures qtbase): shared Qt Core, Gui and Widgets
# with the windows platform plugin, the Windows styles and the JPEG reader, its third-party
# code bundled, and everything the program does not ship switched off. Any change here gives
# the build a new cache folder.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")

# -O2 everywhere: Qt would raise Core and Gui to -O3, which costs compile time and size and
# buys nothing a coin drawn from a cached copy can measure.
set(QT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS ON CACHE BOOL "")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
# No link time in the DLLs' headers, so two builds give the same bytes.
set(CMAKE_SHARED_LINKER_FLAGS "-Wl,--no-insert-timestamp" CACHE STRING "")
set(CMAKE_MODULE_LINKER_FLAGS "-Wl,--no-insert-timestamp" CACHE STRING "")

# Debian's host tools (moc, rcc, uic) of the same version do the build-time work.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

foreach(library zlib png jpeg harfbuzz pcre2 doubleconversion)
    set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()

foreach(unused sql network dbus printsupport concurrent xml testlib vulkan icu glib
               freetype gif ico movie textodfwriter textmarkdownreader textmarkdownwriter)
    set(FEATURE_${unused} OFF CACHE BOOL "")
endforeach()

# No Direct2D platform plugin. Direct2D itself stays on: Qt 6.4 builds the DirectWrite font
# database, which the windows plugin links, only with it.
set(FEATURE_direct2d1_1 OFF CACHE BOOL "")

# Without OpenGL, Qt 6.4's windows plugin compiles only with dynamic GL off too.
set(INPUT_opengl no CACHE STRING "")
set(FEATURE_opengl OFF CACHE BOOL "")
set(FEATURE_dynamicgl OFF CACHE BOOL "")
# Debian's source leaves out the Wintab header that tablet events need.
set(FEATURE_tabletevent OFF CACHE BOOL "")
