# The shipped texts of the coin hexagram and the fingerprint reading, read
# from the built databases.
zorvath_test(test_divination_data SOURCES test_divination_data.cpp
  DEPS zorvath_divination zorvath_textdb zorvath_platform)
