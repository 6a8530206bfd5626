zorvath_test(test_calendar SOURCES test_calendar_lunar.cpp DEPS zorvath_calendar)

# zorvath-cli lunar, solar and term run as a program: table ends, leap
# months, refused input.
zorvath_test(test_calendar_cli SOURCES test_calendar_cli.cpp DEPS zorvath_platform)
add_dependencies(test_calendar_cli zorvath-cli)

# The equation of time is checked against the solar-term astronomy.
zorvath_test(test_solar_time SOURCES test_solar_time.cpp DEPS zorvath_calendar zorvath_astro)
