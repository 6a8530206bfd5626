zorvath_test(test_divination SOURCES test_divination.cpp textdb_fixture.cpp
  DEPS zorvath_divination SQLite::SQLite3)
if(ZORVATH_GUI)
  # The windows under the offscreen platform; printing is checked in a PDF
  # file (its text with pdftotext where it is installed).
  zorvath_test(test_divination_ui SOURCES test_divination_ui.cpp textdb_fixture.cpp
    DEPS zorvath_ui zorvath_divination Qt6::Test SQLite::SQLite3)
endif()
# The command-line forms run as a program.
zorvath_test(test_divination_cli SOURCES test_divination_cli.cpp textdb_fixture.cpp
  DEPS zorvath_divination zorvath_textdb SQLite::SQLite3)
add_dependencies(test_divination_cli zorvath-cli)
