# Lays out beside an installed Windows program what it needs from Qt and the compiler,
# and nothing else, as Qt's deployment tool would on Windows: the Qt libraries the
# program links, the windows platform plugin, the style the desktop looks for, the JPEG
# reader (the preferences' tab icons are JPEG) and the mingw-w64 runtime that Qt's
# libraries link. The program itself carries its runtime (see the toolchain file).

set(COPPERKIN_MINGW_RUNTIME libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

function(copperkin_deploy_windows_runtime target destination)
    install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
            DESTINATION ${destination})
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${destination}/platforms)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION ${destination}/styles)
    install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION ${destination}/imageformats)

    foreach(dll IN LISTS COPPERKIN_MINGW_RUNTIME)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "The compiler's runtime library ${dll} was not found (asked ${CMAKE_CXX_COMPILER}).")
        endif()
        install(FILES "${path}" DESTINATION ${destination})
    endforeach()

    # Debian's mingw-w64 runtime carries its debugging information (libstdc++ is 23 MB with
    # it): everything that ships is stripped.
    install(CODE "
        file(GLOB_RECURSE shipped \"\${CMAKE_INSTALL_PREFIX}/${destination}/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/${destination}/*.exe\")
        foreach(file IN LISTS shipped)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()")
endfunction()
