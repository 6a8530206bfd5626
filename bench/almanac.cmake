zorvath_bench(bench_almanac SOURCES bench_almanac.cpp DEPS zorvath_almanac zorvath_calendar SQLite::SQLite3)
