# The almanac core on fixture tables, and its statements on the shipped table.
zorvath_test(test_almanac SOURCES test_almanac.cpp textdb_fixture.cpp DEPS zorvath_almanac SQLite::SQLite3)
if(ZORVATH_GUI)
  # The almanac window.
  zorvath_test(test_almanac_window SOURCES test_almanac_window.cpp textdb_fixture.cpp
    DEPS zorvath_ui Qt6::Test SQLite::SQLite3)
endif()
# zorvath-cli calday, calendar and almanac.
zorvath_test(test_almanac_cli SOURCES test_almanac_cli.cpp textdb_fixture.cpp DEPS zorvath_textdb zorvath_platform SQLite::SQLite3)
add_dependencies(test_almanac_cli zorvath-cli)
# The calendar file of --find --ics, read by a real iCalendar parser: the
# Debian package python3-icalendar, so Debian's own python3 (another python3
# earlier in PATH does not see the package).
find_program(ZORVATH_DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(ZORVATH_DEBIAN_PYTHON3)
  add_test(NAME almanac_ics
    COMMAND ${ZORVATH_DEBIAN_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/scripts/check_ics.py $<TARGET_FILE:zorvath-cli>)
else()
  add_test(NAME almanac_ics COMMAND python3-is-missing)
endif()
