zorvath_test(test_numbers
  SOURCES test_numbers.cpp textdb_fixture.cpp
  DEPS zorvath_numbers zorvath_textdb SQLite::SQLite3)

# The command-line forms: the dialogs' four result lines and messages.
zorvath_cli_test(cli_number_leading_zeros STDOUT
  "^输入号码是：000123\n状态：[^\n|]+\n吉凶：吉带凶\n具体表现：主人性格类型：\\[大胆行事冲动派型\\]，其具体表现为：[^\n]+\n$"
  ARGS number 000123)
# The number box takes digits only, as its key filter does.
zorvath_cli_test(cli_number_negative
  STDOUT "^$" STDERR "^zorvath-cli number: 号码只能是数字 0-9，不是“-5”\n$" EXIT 2
  ARGS number -- -5)
zorvath_cli_test(cli_mobile STDOUT "^手机号码是：13812345678\n状态：.*\n吉凶：.*\n具体表现："
  ARGS mobile 13812345678)
zorvath_cli_test(cli_qqpair_short EXIT 2 STDOUT "^$" STDERR "^zorvath-cli qqpair: 请输入正确的QQ号码！\n$"
  ARGS qqpair 1234 67890)

if(ZORVATH_GUI)
  # The dialogs' windows.
  zorvath_test(test_numbers_ui
    SOURCES test_numbers_ui.cpp textdb_fixture.cpp
    DEPS zorvath_ui zorvath_numbers Qt6::Test SQLite::SQLite3)
endif()
