zorvath_test(test_numbers
  SOURCES test_numbers.cpp textdb_fixture.cpp
  DEPS zorvath_numbers zorvath_textdb SQLite::SQLite3)
