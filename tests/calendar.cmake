zorvath_test(test_calendar SOURCES test_calendar_lunar.cpp DEPS zorvath_calendar)

# The command-line forms: exact output lines.
function(zorvath_cli_calendar_test name expected)
  zorvath_cli_test(${name} STDOUT "^${expected}$" ARGS ${ARGN})
endfunction()
zorvath_cli_calendar_test(cli_lunar_table_start
  "1900-01-31\t1900\t1\t1\t0\t庚子\\(鼠年\\)一月初一\n1900-02-01\t1900\t1\t2\t0\t庚子\\(鼠年\\)一月初二\n"
  lunar 1900-1-31 1900-02-01)
zorvath_cli_test(cli_lunar_before_table EXIT 2 STDOUT "^$"
  STDERR "^zorvath-cli lunar: 起“1900-1-30”超出范围：只能查公历 1900-01-31 至 2100-12-31\n$" ARGS lunar 1900-1-30 1900-01-31)
zorvath_cli_calendar_test(cli_lunar_leap_month
  "2023-03-22\t2023\t2\t1\t1\t癸卯\\(兔年\\)闰二月初一\n" lunar 2023-3-22)
zorvath_cli_calendar_test(cli_solar_leap_month "2023-03-22\n" solar 2023 2 1 1)
zorvath_cli_test(cli_solar_no_such_day EXIT 2 STDOUT "^$"
  STDERR "^zorvath-cli solar: 农历2023年1月只有29天!\n$" ARGS solar 2023 1 30)
zorvath_cli_calendar_test(cli_term "2024-02-04\t立春\n2024-02-05\t\n" term 2024-2-4 2024-2-5)

# The same commands run as a program: table ends, leap months, refused input.
zorvath_test(test_calendar_cli SOURCES test_calendar_cli.cpp DEPS zorvath_platform)
add_dependencies(test_calendar_cli zorvath-cli)

# The equation of time is checked against the solar-term astronomy.
zorvath_test(test_solar_time SOURCES test_solar_time.cpp DEPS zorvath_calendar zorvath_astro)
