zorvath_test(test_star
  SOURCES test_star.cpp textdb_fixture.cpp
  DEPS zorvath_star_report zorvath_constellation zorvath_textdb SQLite::SQLite3)

# The command-line forms on the databases beside the tool.
set(ZORVATH_STAR_BIRTH --surname 张 --given 三 --year 1990 --month 1 --day 1 --hour "子 0" --today 2024-06-01)
zorvath_cli_test(cli_star_report STDOUT
  "^张三,你今年:34岁,您出生于公历 1990年01月01日0点  农历 己巳\\(蛇年\\)十二月初五 生肖:蛇 星座:摩羯座\n\n-+\n【本年运程】\n2024年岁次甲辰\\(龙年\\)，流年天干属木。[^\n]+\n-+\n【星座运程】\n智商： 90。.*\n【情商解析】:\n.*\n【星座缺陷】:\n.*\n\n--以上测算紧着参考-+\n$"
  ARGS star ${ZORVATH_STAR_BIRTH})
zorvath_cli_test(cli_star_outlook STDOUT "^张三,您的星座为摩羯座,经系统分析如下:\n\n\n    智商： 90。"
  ARGS star-outlook ${ZORVATH_STAR_BIRTH})
zorvath_cli_test(cli_star_topic STDOUT "^张三,您的星座为摩羯座\\.\\.\\.\n\n\n"
  ARGS star-topic 身体保健 ${ZORVATH_STAR_BIRTH})
zorvath_cli_test(cli_star_needs_hour EXIT 2 STDOUT "^$" STDERR "^zorvath-cli star: 请选择出生小时!\n$"
  ARGS star --surname 张 --given 三 --year 1990 --month 1 --day 1)
