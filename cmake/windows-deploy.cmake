# Lays out beside an installed Windows program what it needs from Qt and the compiler,
# and nothing else, as Qt's deployment tool would on Windows: the Qt libraries the
# program links, the windows platform plugin, the style the desktop looks for, the JPEG
# reader (the preferences' tab icons are JPEG) and the mingw-w64 runtime that Qt's
# libraries link. The program itself carries its runtime (see the toolchain file). Beside
# them: Copperkin's LICENSE and the notices of everything else (windows-notices.cmake).

# The Windows style's plugin: the Vista style's up to Qt 6.6, from 6.7 on the "modern"
# one, which holds it and the Windows 11 style.
if(TARGET Qt6::QModernWindowsStylePlugin)
    set(windows_style_plugin Qt6::QModernWindowsStylePlugin)
else()
    set(windows_style_plugin Qt6::QWindowsVistaStylePlugin)
endif()
# The Qt libraries and plugins that ship, each with its folder in the program's folder.
set(COPPERKIN_QT_SHIPPED
    Qt6::Core                        .
    Qt6::Gui                         .
    Qt6::Widgets                     .
    Qt6::QWindowsIntegrationPlugin   platforms
    ${windows_style_plugin}          styles
    Qt6::QJpegPlugin                 imageformats)
set(COPPERKIN_MINGW_RUNTIME libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# Where the compiler keeps one of its runtime DLLs.
function(copperkin_mingw_runtime_path dll out)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's runtime library ${dll} was not found (asked ${CMAKE_CXX_COMPILER}).")
    endif()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/windows-notices.cmake)

function(copperkin_deploy_windows_runtime target destination)
    set(qt_files "")
    set(pairs ${COPPERKIN_QT_SHIPPED})
    while(pairs)
        list(POP_FRONT pairs qt_target folder)
        install(FILES $<TARGET_FILE:${qt_target}> DESTINATION ${destination}/${folder})
        list(APPEND qt_files ${folder}/$<TARGET_FILE_NAME:${qt_target}>)
    endwhile()
    list(TRANSFORM qt_files REPLACE "^\\./" "")

    foreach(dll IN LISTS COPPERKIN_MINGW_RUNTIME)
        copperkin_mingw_runtime_path(${dll} path)
        install(FILES "${path}" DESTINATION ${destination})
    endforeach()
    copperkin_install_windows_notices(${destination} "${qt_files}")

    # Debian's mingw-w64 runtime carries its debugging information (libstdc++ is 23 MB with
    # it): everything that ships is stripped. strip writes the time into each file's header,
    # or SOURCE_DATE_EPOCH where it is set: the release's date (source-date-epoch.cmake).
    install(CODE "
        file(GLOB_RECURSE shipped \"\${CMAKE_INSTALL_PREFIX}/${destination}/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/${destination}/*.exe\")
        set(ENV{SOURCE_DATE_EPOCH} \"${COPPERKIN_SOURCE_DATE_EPOCH}\")
        foreach(file IN LISTS shipped)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()")
endfunction()
