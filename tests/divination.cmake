zorvath_test(test_divination SOURCES test_divination.cpp textdb_fixture.cpp
  DEPS zorvath_divination SQLite::SQLite3)
