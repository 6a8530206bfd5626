# The almanac core on fixture tables.
zorvath_test(test_almanac SOURCES test_almanac.cpp textdb_fixture.cpp DEPS zorvath_almanac SQLite::SQLite3)
if(ZORVATH_GUI)
  # The almanac window.
  zorvath_test(test_almanac_window SOURCES test_almanac_window.cpp textdb_fixture.cpp
    DEPS zorvath_ui Qt6::Test SQLite::SQLite3)
endif()
