list(APPEND ZORVATH_CLI_LIBS zorvath_almanac)
