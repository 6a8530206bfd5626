zorvath_test(test_bazi_report
  SOURCES test_bazi_report.cpp textdb_fixture.cpp
  DEPS zorvath_bazi_report SQLite::SQLite3)

# The command-line forms on the databases beside the tool: the report's
# first and last lines, and the notice of a failed check.
set(ZORVATH_REPORT_BIRTH --surname 张 --given 三 --sex 男 --blood A型 --year 1990 --month 1 --day 1
    --hour "子 0" --minute 5 --today 2024-06-01)
zorvath_cli_test(cli_bazi_report STDOUT
  "^<=+>\n友情提示：\n.*\n姓名：张三  性别：男  生肖：蛇  星座：摩羯座  血型：A型  年龄：34岁\n\n生日（公历）：1990年01月01日0点5分\n.*\n血型论命:\n\n    [^\n]+\n\n$"
  ARGS bazi ${ZORVATH_REPORT_BIRTH})
zorvath_cli_test(cli_section_birth_info STDOUT
  "^姓名：张三  性别：男.*\n八字：己巳   丙子   丙寅   戊子\n.*\n\n--以上内容紧着参考-+\n$"
  ARGS section 0 ${ZORVATH_REPORT_BIRTH})
zorvath_cli_test(cli_section_needs_blood_type EXIT 2 STDOUT "^$" STDERR "^zorvath-cli section: 血型不能为空!\n$"
  ARGS section 9 --surname 张 --given 三 --year 1990 --month 1 --day 1 --hour "子 0")
