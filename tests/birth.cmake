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

# The place, the clock and the schools as options of the chart commands.
zorvath_cli_test(cli_chart_exact_jie STDOUT "\nyear\t辛丑\nmonth\t庚寅\n.*\nnote\t注：按节气交接时刻，月柱为庚寅（默认方法为己丑）\n"
  ARGS chart ${ZORVATH_BIRTH_CLI} --year 2021 --month 2 --day 3 --hour "子 23" --minute 30 --jie exact)
zorvath_cli_test(cli_chart_true_solar STDOUT "\nhour\t乙巳\n.*\nchart_time\t1990-05-12 09:54\nnote\t真太阳时：1990-05-12 09:54（东经87.6°）\n"
  ARGS chart ${ZORVATH_BIRTH_CLI} --month 5 --day 12 --hour "午 12" --longitude 87.6 --true-solar)
zorvath_cli_test(cli_chart_compare STDOUT "^真太阳时  夏令时  节气交接.*\n不用      不用    固定日期  子时不换日  整岁    庚子  己丑  壬午  庚子  10岁  （默认）  ←所选\n"
  ARGS chart ${ZORVATH_BIRTH_CLI} --year 2021 --month 2 --day 3 --hour "子 23" --minute 30 --compare)
foreach(bad "--jie;sometimes" "--zishi;early" "--luck-age;days" "--longitude;200" "--longitude;东经" "--true-solar" "--dst;yes")
  string(MD5 id "${bad}")
  string(SUBSTRING ${id} 0 6 id)
  zorvath_cli_test(cli_chart_refuses_setup_${id} EXIT 2 STDOUT "^$" STDERR "^zorvath-cli chart: "
    ARGS chart ${ZORVATH_BIRTH_CLI} --hour "午 12" ${bad})
endforeach()

zorvath_test(test_gazetteer SOURCES test_gazetteer.cpp DEPS zorvath_birth)
# A birth place by its name: found, or refused with the candidates (exit 2).
zorvath_cli_test(cli_chart_place STDOUT "\nnote\t真太阳时：1990-05-12 07:54（新疆乌鲁木齐市，东经87.6°）\n"
  ARGS chart ${ZORVATH_BIRTH_CLI} --month 5 --day 12 --hour "巳 10" --place 乌鲁木齐 --true-solar)
zorvath_cli_test(cli_chart_place_ambiguous EXIT 2 STDOUT "^$"
  STDERR "^zorvath-cli chart: 地名“海口”不止一处：海南海口市、云南海口，请连同省名或国名写出\n$"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour "午 12" --place 海口)
zorvath_cli_test(cli_chart_place_province EXIT 2 STDOUT "^$" STDERR "^zorvath-cli chart: “广东”是省区名，请写出城市或县名，如：深圳市、广州市"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour "午 12" --place 广东)
zorvath_cli_test(cli_chart_place_unknown EXIT 2 STDOUT "^$" STDERR "^zorvath-cli chart: 地名表中没有“火星”；.*--longitude"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour "午 12" --place 火星)
zorvath_cli_test(cli_chart_place_and_longitude EXIT 2 STDOUT "^$" STDERR "^zorvath-cli chart: --place 与 --longitude 只能用一个"
  ARGS chart ${ZORVATH_BIRTH_CLI} --hour "午 12" --place 上海 --longitude 121.5)
