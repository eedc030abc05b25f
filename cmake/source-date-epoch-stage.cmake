# Run by cpack on the staged files before it packs them: every file and folder gets the
# release's time (CPACK_SOURCE_DATE_EPOCH, see source-date-epoch.cmake), so the archives
# hold no time of the build.
execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec touch -h -d "@${CPACK_SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
