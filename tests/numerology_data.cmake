# The shipped texts of the name numerology (numbers, three talents, grid
# readings), read from the built main database.
zorvath_test(test_numerology_data SOURCES test_numerology_data.cpp
  DEPS zorvath_name_report zorvath_names zorvath_textdb zorvath_platform)
