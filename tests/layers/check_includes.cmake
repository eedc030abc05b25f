# The include arrows of src/, checked: every `#include "folder/file.h"`, and every
# `#include <folder/file.h>` that names a folder of src/, must point from a folder to
# one it may use. The table below is the layering of
# docs/design.md; a new folder must be added to it before it may be included.
#
#   cmake -DSOURCE_DIR=<repository> -P check_includes.cmake
#
# The rows, top to bottom; a folder may include its own files and what its row lists.
#   main, startup    the start, reload and shutdown: everything
#   menu             the windows it opens: prefs, about
#   prefs            the About card its own menu opens
#   about            -
#   coin             -
#   shell, tooltips, util   the shared services: none of each other
# Each may use the rows below the services; none of them a platform implementation.
# Other folders reach the coin only through its one header, coin/coin.h.
cmake_minimum_required(VERSION 3.22)

set(services shell tooltips util)
set(below state settings toolkit platform core)

set(allowed_main main startup menu prefs about coin ${services} ${below} platform/qt platform/linux platform/win32)
set(allowed_startup startup menu prefs about coin ${services} ${below} platform/qt)
set(allowed_menu menu prefs about coin ${services} ${below})
set(allowed_prefs prefs about coin ${services} ${below})
set(allowed_about about coin ${services} ${below})
set(allowed_coin coin ${services} ${below})
foreach(service IN LISTS services)
    set(allowed_${service} ${service} ${below})
endforeach()
set(allowed_state state settings platform core)
set(allowed_settings settings platform core)
set(allowed_toolkit toolkit core)
# The OS services: platform/ itself holds only the seams (services.h, native.h).
set(allowed_platform/qt platform/qt platform core)
set(allowed_platform/linux platform/linux platform core)
set(allowed_platform/win32 platform/win32 platform core)
set(allowed_platform platform)
set(allowed_core core)
# Folders whose files others may include only through one header.
set(only_header_coin coin/coin.h)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR must name the repository")
endif()

# The folder a path under src/ belongs to: its first part, two parts under platform/.
function(folder_of path out)
    if(NOT path MATCHES "/")
        set(${out} main PARENT_SCOPE)
    elseif(path MATCHES "^(platform/[^/]+)/")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        string(REGEX MATCH "^[^/]+" first "${path}")
        set(${out} ${first} PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(our_folders "")
foreach(source IN LISTS sources)
    folder_of("${source}" folder)
    list(APPEND our_folders ${folder})
endforeach()

set(failures "")
foreach(source IN LISTS sources)
    folder_of("${source}" from)
    if(NOT DEFINED allowed_${from})
        string(APPEND failures "\n  src/${source}: folder ${from} has no row in the layer table")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">].*" "\\1;\\2" include "${line}")
        list(GET include 0 form)
        list(GET include 1 included)
        if(NOT included MATCHES "/")
            continue() # beside the including file, or a library's own
        endif()
        folder_of("${included}" to)
        if(form STREQUAL "<" AND NOT to IN_LIST our_folders AND NOT DEFINED allowed_${to})
            continue() # a system or library header such as <sys/stat.h>
        endif()
        if(NOT to IN_LIST allowed_${from})
            list(JOIN allowed_${from} ", " may_use)
            string(APPEND failures "\n  src/${source}: ${from} may not include ${included} (${from} may use: ${may_use})")
        elseif(NOT to STREQUAL from AND DEFINED only_header_${to} AND NOT included STREQUAL only_header_${to})
            string(APPEND failures "\n  src/${source}: ${included} is inside ${to}; other folders use ${only_header_${to}}")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "Include arrows against the layering of docs/design.md:${failures}")
endif()
list(LENGTH sources count)
message(STATUS "include arrows: ${count} files checked")
