# The window: a report from the click to the painted pane.
if(ZORVATH_GUI)
  zorvath_bench(bench_window SOURCES bench_window.cpp DEPS zorvath_ui)
endif()
