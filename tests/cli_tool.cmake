# zorvath-cli as a user runs it: a damaged installation, a report cut short,
# the arguments it refuses, the encoding of its output.
zorvath_test(test_cli_tool SOURCES test_cli_tool.cpp
  DEPS zorvath_bazi_report zorvath_bazi zorvath_birth zorvath_textdb zorvath_platform SQLite::SQLite3)
add_dependencies(test_cli_tool zorvath-cli)

# Every command: the parser's refusals, one voice, failed writes; --json
# against the manual's lists of keys; the bash completion.
zorvath_test(test_cli_commands SOURCES test_cli_commands.cpp DEPS zorvath_platform)
add_dependencies(test_cli_commands zorvath-cli)
if(TARGET zorvath_print)
  target_compile_definitions(test_cli_commands PRIVATE ZORVATH_CLI_PDF_TEST)
endif()
find_program(ZORVATH_PYTHON3_CLI python3)
if(ZORVATH_PYTHON3_CLI)
  add_test(NAME cli_json_keys
    COMMAND ${ZORVATH_PYTHON3_CLI} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_cli_json.py
      $<TARGET_FILE:zorvath-cli> ${PROJECT_SOURCE_DIR})
endif()
add_test(NAME cli_bash_completion
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_completion.sh $<TARGET_FILE:zorvath-cli>)
