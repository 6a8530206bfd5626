# zorvath-cli as a user runs it: a damaged installation, a report cut short,
# the arguments it refuses, the encoding of its output.
zorvath_test(test_cli_tool SOURCES test_cli_tool.cpp
  DEPS zorvath_bazi_report zorvath_bazi zorvath_birth zorvath_textdb zorvath_platform SQLite::SQLite3)
add_dependencies(test_cli_tool zorvath-cli)
