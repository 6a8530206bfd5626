# Every statement of the program through the query layer on the built files.
zorvath_test(test_textdb_catalogue SOURCES test_textdb_catalogue.cpp
  DEPS zorvath_textdb zorvath_platform SQLite::SQLite3)
