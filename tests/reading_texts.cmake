# The shipped sign-topic, mobile-number and QQ-pairing texts in the built
# databases.
zorvath_test(test_reading_texts SOURCES test_reading_texts.cpp
  DEPS zorvath_constellation zorvath_platform SQLite::SQLite3)
