# The day calendar of 1901-2050, its term-day table and the perpetual
# calendar's grid.
zorvath_test(test_calendar_days SOURCES test_calendar_days.cpp DEPS zorvath_calendar zorvath_astro)
if(ZORVATH_GUI)
  # The perpetual calendar's window.
  zorvath_test(test_calendar_window SOURCES test_calendar_window.cpp DEPS zorvath_ui Qt6::Test)
endif()
