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

# The surname command: a surname the table lacks is said so, exit 2 (a
# value the table does not cover).
zorvath_cli_test(cli_surname_found STDOUT "^王姓来源" ARGS surname 王)
zorvath_cli_test(cli_surname_missing EXIT 2 STDOUT "^$" STDERR "^zorvath-cli surname: 姓氏表中没有“鑫鑫”\n$"
  ARGS surname 鑫鑫)
zorvath_cli_test(cli_surname_empty EXIT 2 STDOUT "^$" STDERR "^zorvath-cli surname: 姓不能为空\n$" ARGS surname " ")
