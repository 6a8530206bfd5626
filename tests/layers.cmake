# The include floors of the source tree (platform, calendar and textdb,
# birth, the readings, app and cli), read from the sources.
zorvath_test(test_include_layers SOURCES test_include_layers.cpp)
