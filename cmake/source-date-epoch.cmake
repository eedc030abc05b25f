# The time every packaged file carries: SOURCE_DATE_EPOCH when the caller sets it, else the
# date of the changelog's newest entry, so two builds of one release pack the same bytes.
# cpack sets the staged files to it before it packs them (source-date-epoch-stage.cmake)
# and packs the zip and the Debian packages again in a fixed order (-repack.cmake).

set(COPPERKIN_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT COPPERKIN_SOURCE_DATE_EPOCH AND CMAKE_HOST_UNIX)
    file(STRINGS "${CMAKE_SOURCE_DIR}/linux/changelog" trailer REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" release_date "${trailer}")
    execute_process(COMMAND date -u -d "${release_date}" +%s
                    OUTPUT_VARIABLE COPPERKIN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

if(COPPERKIN_SOURCE_DATE_EPOCH AND CMAKE_HOST_UNIX)
    set(CPACK_SOURCE_DATE_EPOCH ${COPPERKIN_SOURCE_DATE_EPOCH})
    set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/source-date-epoch-stage.cmake")
    set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/source-date-epoch-repack.cmake")
endif()
