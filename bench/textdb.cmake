zorvath_bench(bench_textdb SOURCES bench_textdb.cpp DEPS zorvath_textdb zorvath_calendar zorvath_platform SQLite::SQLite3)
