zorvath_test(test_bazi
  SOURCES test_bazi_tally.cpp test_bazi_birthday.cpp test_bazi_shensha.cpp test_bazi_chart.cpp
  DEPS zorvath_bazi zorvath_appcore SQLite::SQLite3)

# The chart under the choices of place, clock and school, against the built
# solar-term table.
zorvath_test(test_chart_setup SOURCES test_chart_setup.cpp DEPS zorvath_bazi_report zorvath_appcore)
