# The shipped spirit-star rule files and bone-weight tables, read the way
# the reports read them.
zorvath_test(test_shensha_data SOURCES test_shensha_data.cpp DEPS zorvath_bazi)
zorvath_test(test_boneweight_data SOURCES test_boneweight_data.cpp DEPS zorvath_bazi)
# The table sources, to compare the built database with.
target_compile_definitions(test_boneweight_data PRIVATE ZORVATH_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
