zorvath_test(test_locale SOURCES test_locale.cpp DEPS zorvath_platform)
zorvath_test(test_app_core SOURCES test_command_map.cpp DEPS zorvath_appcore)
