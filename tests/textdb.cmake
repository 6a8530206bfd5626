zorvath_test(test_textdb
  SOURCES test_textdb_translate.cpp test_textdb_query.cpp test_textdb_lookup.cpp textdb_fixture.cpp
  DEPS zorvath_textdb zorvath_platform SQLite::SQLite3)
