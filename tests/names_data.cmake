# The shipped tables of the name readings: stroke counts in the built main
# database, the compiled pinyin table and the surname origins of the birth
# database.
zorvath_test(test_names_data SOURCES test_names_data.cpp
  DEPS zorvath_names zorvath_textdb zorvath_platform)
