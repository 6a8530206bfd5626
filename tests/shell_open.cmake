# The shell's open action (platform/system.cpp), with stand-in openers.
zorvath_test(test_shell_open SOURCES test_shell_open.cpp DEPS zorvath_platform)
