# The README and the HTML manual keep up with the program: every command of
# zorvath-cli in both command tables, every link and picture of the manual
# present, every picture shown.
find_program(ZORVATH_PYTHON3 python3)
if(ZORVATH_PYTHON3)
  add_test(NAME DocsKeepUpWithTheProgram
    COMMAND ${ZORVATH_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_docs.py
      $<TARGET_FILE:zorvath-cli> ${PROJECT_SOURCE_DIR})
endif()
