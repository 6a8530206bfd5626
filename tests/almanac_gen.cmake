# The almanac generator: its rules on days checked by hand, the whole table,
# the shipped table and the program's exit codes.
zorvath_test(test_almanac_gen SOURCES test_almanac_gen.cpp DEPS zorvath_almanacgen SQLite::SQLite3)
target_compile_definitions(test_almanac_gen PRIVATE HUANGDAO_EXE="$<TARGET_FILE:zorvath_huangdao>")
add_dependencies(test_almanac_gen zorvath_huangdao)
