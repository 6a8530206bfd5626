zorvath_test(test_astro SOURCES test_astro.cpp DEPS zorvath_astro)
