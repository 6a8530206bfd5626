zorvath_test(test_bazi_report
  SOURCES test_bazi_report.cpp textdb_fixture.cpp
  DEPS zorvath_bazi_report SQLite::SQLite3)
