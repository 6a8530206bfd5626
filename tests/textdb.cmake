zorvath_test(test_textdb
  SOURCES test_textdb_translate.cpp test_textdb_query.cpp test_textdb_lookup.cpp test_textdb_pool.cpp textdb_fixture.cpp
  DEPS zorvath_textdb zorvath_platform SQLite::SQLite3)

# The sql command of the command-line tool, run as a program.
zorvath_test(test_textdb_cli
  SOURCES test_textdb_cli.cpp textdb_fixture.cpp
  DEPS zorvath_textdb zorvath_platform SQLite::SQLite3)
add_dependencies(test_textdb_cli zorvath-cli)
