zorvath_test(test_star
  SOURCES test_star.cpp textdb_fixture.cpp
  DEPS zorvath_star_report zorvath_constellation zorvath_textdb SQLite::SQLite3)
