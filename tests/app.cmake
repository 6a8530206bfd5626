zorvath_test(test_locale SOURCES test_locale.cpp DEPS zorvath_platform)
zorvath_test(test_app_core SOURCES test_command_map.cpp test_notes.cpp test_report_document.cpp
  textdb_fixture.cpp
  DEPS zorvath_appcore SQLite::SQLite3)
if(ZORVATH_GUI)
  # The window under the offscreen platform (the test sets it when unset).
  zorvath_test(test_mainwindow SOURCES test_mainwindow.cpp textdb_fixture.cpp
    DEPS zorvath_ui Qt6::Test SQLite::SQLite3)
endif()
