zorvath_test(test_birth_input SOURCES test_birth_input.cpp DEPS zorvath_appcore)

# The hour is one of the 24 items of the hour list, read whole; the input
# checks and the date notices reach the command-line tool as they reach the
# window, as what the user typed wrong (exit 2).
set(ZORVATH_BIRTH_CLI --surname 张 --given 三 --blood A型 --year 1990 --month 1 --day 1)
zorvath_cli_test(cli_chart_hour_item STDOUT "\nhour_number\t10\n.*\nhour\t癸巳\n"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour "巳 10")
set(n 0)
foreach(hour "巳10" "子 10" "午 99" "abc")
  math(EXPR n "${n} + 1")
  zorvath_cli_test(cli_chart_refuses_hour_${n} EXIT 2 STDOUT "^$" STDERR "^zorvath-cli chart: --hour 只能是 子 0、丑 1、丑 2、寅 3"
    ARGS chart ${ZORVATH_BIRTH_CLI} --hour "${hour}")
endforeach()
zorvath_cli_test(cli_chart_empty_hour EXIT 2 STDOUT "^$" STDERR "^zorvath-cli chart: 请选择出生小时!\n$"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour=)
zorvath_cli_test(cli_bazi_lunar_day_beyond_month EXIT 2 STDOUT "^$" STDERR "^zorvath-cli bazi: 农历1990年1月只有29天!\n$"
  ARGS bazi ${ZORVATH_BIRTH_CLI} --calendar lunar --day 30 --hour "子 0")
zorvath_cli_test(cli_bazi_solar_day_beyond_month EXIT 2 STDOUT "^$" STDERR "^zorvath-cli bazi: 公历1990年2月只有28天!\n$"
  ARGS bazi ${ZORVATH_BIRTH_CLI} --month 2 --day 30 --hour "子 0")
# Every item of the sex and blood-type lists is taken, blanks around it trimmed.
zorvath_cli_test(cli_chart_other_list_items STDOUT "\nhour\t癸巳\n"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour "巳 10" --sex " 女" --blood "AB型 ")
zorvath_cli_test(cli_chart_refuses_sex EXIT 2 STDOUT "^$" STDERR "^zorvath-cli chart: --sex 只能是 男、女，不是“中”\n$"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour "巳 10" --sex 中)
