# The character tables of the name readings: stroke counts in the built main
# database and the compiled pinyin table.
zorvath_test(test_names_data SOURCES test_names_data.cpp
  DEPS zorvath_names zorvath_textdb zorvath_platform)
