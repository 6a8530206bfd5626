# The name readings: numerology and the name report, the name-change,
# surname-origin and net-name dialogs' cores, on small fixture databases.
zorvath_test(test_names
  SOURCES test_names.cpp test_names_dialogs.cpp test_names_fixture.cpp textdb_fixture.cpp
  DEPS zorvath_name_report zorvath_names SQLite::SQLite3)
if(ZORVATH_GUI)
  # The name commands and dialogs in the window, under the offscreen platform.
  zorvath_test(test_names_window
    SOURCES test_names_window.cpp test_names_fixture.cpp textdb_fixture.cpp
    DEPS zorvath_ui SQLite::SQLite3)
endif()
