# The almanac core on fixture tables, and its statements on the shipped table.
zorvath_test(test_almanac SOURCES test_almanac.cpp textdb_fixture.cpp DEPS zorvath_almanac SQLite::SQLite3)
if(ZORVATH_GUI)
  # The almanac window.
  zorvath_test(test_almanac_window SOURCES test_almanac_window.cpp textdb_fixture.cpp
    DEPS zorvath_ui Qt6::Test SQLite::SQLite3)
endif()
# zorvath-cli calday, calendar and almanac.
zorvath_test(test_almanac_cli SOURCES test_almanac_cli.cpp textdb_fixture.cpp DEPS zorvath_textdb zorvath_platform SQLite::SQLite3)
add_dependencies(test_almanac_cli zorvath-cli)
