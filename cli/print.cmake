# --pdf of the report commands prints through the printing library, where the
# build has Qt.
if(TARGET zorvath_print)
  list(APPEND ZORVATH_CLI_LIBS zorvath_print)
  set(ZORVATH_CLI_PDF ON)
endif()
