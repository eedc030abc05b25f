# Run by cpack on the packages it made, before it copies them out: the zip and the Debian
# packages are packed again with tools that put the files in a fixed order and nothing of
# the build's time or place in them (cpack's own archives carry the time they were made
# and the files' change times, in the order the folders list them). The files themselves
# already carry the release's time (source-date-epoch-stage.cmake).
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC)
set(ENV{LC_ALL} C)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(unpacked "${package}.unpacked")
    file(REMOVE_RECURSE "${unpacked}")
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND unzip -q "${package}" -d "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "\\.deb$")
        execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
    else()
        continue()
    endif()
    execute_process(COMMAND find "${unpacked}" -exec touch -h -d "@${CPACK_SOURCE_DATE_EPOCH}" {} +
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    if(package MATCHES "\\.zip$")
        # Without extra fields (-X), whose Unix times include when the files were changed.
        execute_process(COMMAND sh -c "find . -mindepth 1 | cut -c3- | sort | zip -q -X -@ '${package}'"
                        WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(COMMAND dpkg-deb --root-owner-group --build "${unpacked}" "${package}"
                        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE "${unpacked}")
endforeach()
