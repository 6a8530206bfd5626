# The shipped spirit-star rule files and bone-weight tables, read the way
# the reports read them.
zorvath_test(test_shensha_data SOURCES test_shensha_data.cpp DEPS zorvath_bazi)
zorvath_test(test_boneweight_data SOURCES test_boneweight_data.cpp DEPS zorvath_bazi)
