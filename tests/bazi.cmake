zorvath_test(test_bazi
  SOURCES test_bazi_tally.cpp test_bazi_birthday.cpp test_bazi_shensha.cpp test_bazi_chart.cpp
  DEPS zorvath_bazi zorvath_appcore SQLite::SQLite3)
