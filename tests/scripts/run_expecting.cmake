# Runs a command and checks its exit code, its standard output and its
# standard error; the test passes only when all three are as expected.
#
#   cmake -P run_expecting.cmake -- EXIT STDOUT STDERR COMMAND [ARG...]
#
# EXIT is the expected exit code; STDOUT and STDERR are CMake regular
# expressions searched in the whole text of each stream (anchor them with ^
# and $ to match all of it; "^$" asks for an empty stream).

set(first -1)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(CMAKE_ARGV${i} STREQUAL "--")
    math(EXPR first "${i} + 1")
    break()
  endif()
endforeach()
math(EXPR command_at "${first} + 3")
if(first LESS 0 OR command_at GREATER last)
  message(FATAL_ERROR "usage: cmake -P run_expecting.cmake -- EXIT STDOUT STDERR COMMAND [ARG...]")
endif()

set(expected_exit "${CMAKE_ARGV${first}}")
math(EXPR i "${first} + 1")
set(expected_out "${CMAKE_ARGV${i}}")
math(EXPR i "${first} + 2")
set(expected_err "${CMAKE_ARGV${i}}")
set(command)
foreach(i RANGE ${command_at} ${last})
  # Keep a ";" inside an argument from splitting it.
  string(REPLACE ";" "\\;" arg "${CMAKE_ARGV${i}}")
  list(APPEND command "${arg}")
endforeach()

execute_process(COMMAND ${command}
  RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(failures)
if(NOT exit_code STREQUAL expected_exit)
  list(APPEND failures "exit code ${exit_code}, expected ${expected_exit}")
endif()
if(NOT out MATCHES "${expected_out}")
  list(APPEND failures "standard output does not match the expected pattern")
endif()
if(NOT err MATCHES "${expected_err}")
  list(APPEND failures "standard error does not match the expected pattern")
endif()

if(failures)
  list(JOIN command " " shown)
  list(JOIN failures "; " reasons)
  message("command: ${shown}\n"
          "--- standard output:\n${out}\n"
          "--- expected to match:\n${expected_out}\n"
          "--- standard error:\n${err}\n"
          "--- expected to match:\n${expected_err}")
  message(FATAL_ERROR "${reasons}")
endif()
