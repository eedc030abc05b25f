# Copperkin's LICENSE and THIRD-PARTY-NOTICES.txt at the top of the Windows program folder,
# so that the zip and the installed folder carry the licence of every piece they ship. The
# notices are written by the build (third-party-notices.cmake) from what Qt's source keeps
# beside the Qt for Windows (share/qt-source, see scripts/build-qt-windows.sh) and from
# Debian's copyright files of the packages the compiler's runtime DLLs come from.

# The licence of each runtime package in a line; the package's copyright file follows it
# in full, as Debian wrote it.
set(COPPERKIN_RUNTIME_LICENCES
    gcc-mingw-w64-x86-64-posix-runtime
        "GNU General Public License v3.0 or later with the GCC Runtime Library Exception 3.1 (GPL-3.0-or-later WITH GCC-exception-3.1)"
    mingw-w64-x86-64-dev
        "Expat (winpthreads), Zope Public License 2.1 (the start-up code), BSD-3-Clause and public domain: file by file as below")

# The Debian package a file comes from, its version and its copyright file.
function(copperkin_debian_package_of path package_out version_out)
    file(REAL_PATH "${path}" real)
    execute_process(COMMAND dpkg-query -S "${real}" OUTPUT_VARIABLE owner
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package} OUTPUT_VARIABLE version
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${package_out} ${package} PARENT_SCOPE)
    set(${version_out} ${version} PARENT_SCOPE)
endfunction()

# qt_files: the shipped Qt DLLs as paths in the program folder.
function(copperkin_install_windows_notices destination qt_files)
    install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" DESTINATION ${destination})

    # Qt6_DIR is <Qt>/lib/cmake/Qt6.
    get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
    set(qt_source "${qt_prefix}/share/qt-source")
    if(NOT EXISTS "${qt_source}/debian-copyright")
        message(FATAL_ERROR "${qt_prefix} lacks the notices' sources (share/qt-source): "
                            "build the Qt for Windows with scripts/build-qt-windows.sh.")
    endif()

    # One entry for each package the runtime DLLs come from. The program links the same
    # runtime statically, so it holds the work of both packages too.
    set(packages "")
    foreach(dll IN LISTS COPPERKIN_MINGW_RUNTIME)
        copperkin_mingw_runtime_path(${dll} path)
        copperkin_debian_package_of("${path}" package version)
        list(APPEND packages ${package})
        set(version_${package} ${version})
        list(APPEND files_${package} ${dll})
    endforeach()
    list(REMOVE_DUPLICATES packages)
    set(runtime "")
    foreach(package IN LISTS packages)
        list(FIND COPPERKIN_RUNTIME_LICENCES ${package} at)
        if(at EQUAL -1)
            message(FATAL_ERROR "The runtime DLLs come from ${package}, whose licence COPPERKIN_RUNTIME_LICENCES lacks.")
        endif()
        math(EXPR at "${at} + 1")
        list(GET COPPERKIN_RUNTIME_LICENCES ${at} licence)
        list(JOIN files_${package} " " files)
        list(APPEND runtime "${package}|${version_${package}}|/usr/share/doc/${package}/copyright|${licence}|${files} Copperkin.exe")
    endforeach()

    set(inputs "${CMAKE_BINARY_DIR}/third-party-notices-inputs.cmake")
    file(GENERATE OUTPUT "${inputs}" CONTENT "\
set(QT_SOURCE \"${qt_source}\")
set(QT_FILES \"${qt_files}\")
set(RUNTIME \"${runtime}\")
")
    file(GLOB_RECURSE qt_notice_sources "${qt_source}/*")
    set(notices "${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt")
    add_custom_command(
        OUTPUT "${notices}"
        COMMAND ${CMAKE_COMMAND} -DINPUTS=${inputs} -DOUTPUT=${notices}
                -P "${CMAKE_SOURCE_DIR}/cmake/third-party-notices.cmake"
        DEPENDS "${CMAKE_SOURCE_DIR}/cmake/third-party-notices.cmake" "${inputs}" ${qt_notice_sources}
        COMMENT "Writing the third-party notices"
        VERBATIM)
    add_custom_target(copperkin_notices ALL DEPENDS "${notices}")
    install(FILES "${notices}" DESTINATION ${destination})
endfunction()
