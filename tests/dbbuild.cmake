zorvath_test(test_dbbuild
  SOURCES test_dbbuild.cpp test_scramble.cpp test_data_catalogue.cpp
  DEPS zorvath_dbbuild zorvath_textdb zorvath_platform SQLite::SQLite3)
target_compile_definitions(test_dbbuild PRIVATE
  DBBUILD_EXE="$<TARGET_FILE:dbbuild>")
add_dependencies(test_dbbuild dbbuild)
