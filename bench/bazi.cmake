zorvath_bench(bench_bazi SOURCES bench_bazi_chart.cpp DEPS zorvath_bazi)
