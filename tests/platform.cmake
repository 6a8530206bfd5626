zorvath_test(test_platform SOURCES test_gbk.cpp test_datetime.cpp DEPS zorvath_platform)
