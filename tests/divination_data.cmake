# The shipped texts of the coin hexagram and the fingerprint reading, read
# from the built databases.
zorvath_test(test_divination_data SOURCES test_divination_data.cpp
  DEPS zorvath_divination zorvath_textdb zorvath_platform)
# The oracle table's own checker: 384 slips, each title, verse and reading
# well formed, no verse twice, the verdicts mixed.
# (Python alone: not in the sanitizer build.)
find_program(ZORVATH_PYTHON3 python3)
if(ZORVATH_PYTHON3 AND NOT ZORVATH_SANITIZE)
  add_test(NAME ZhugeTableIsWellFormed
    COMMAND ${ZORVATH_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/check_zhuge.py ${PROJECT_SOURCE_DIR}/data/VelFile/zhuge.tsv)
endif()
