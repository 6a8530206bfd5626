# The almanac core on fixture tables.
zorvath_test(test_almanac SOURCES test_almanac.cpp textdb_fixture.cpp DEPS zorvath_almanac SQLite::SQLite3)
