# Every statement of the program, as its reading builds it, through the query
# layer on the built files.
zorvath_test(test_textdb_catalogue SOURCES test_textdb_catalogue.cpp
  DEPS zorvath_appcore zorvath_bazi_report zorvath_name_report zorvath_numbers zorvath_constellation
  zorvath_divination zorvath_almanac SQLite::SQLite3)
