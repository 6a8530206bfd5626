zorvath_test(test_platform SOURCES test_gbk.cpp test_datetime.cpp test_text_order.cpp test_files.cpp DEPS zorvath_platform)
