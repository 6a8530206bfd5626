if(ZORVATH_GUI)
  zorvath_test(test_bazi_window SOURCES test_bazi_window.cpp DEPS zorvath_ui)
endif()
