# Installation, packaging and desktop integration (packaging/).

# The install rules, and a start through the link in bin/ from another
# working folder.
add_test(NAME packaging_install
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_install.sh ${CMAKE_BINARY_DIR} $<BOOL:${ZORVATH_GUI}>)
set_tests_properties(packaging_install PROPERTIES TIMEOUT 300)

add_test(NAME packaging_manpage
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_manpage.sh
    $<TARGET_FILE:zorvath-cli> ${CMAKE_BINARY_DIR}/packaging/zorvath-cli.1.gz)

if(ZORVATH_GUI)
  find_program(ZORVATH_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(ZORVATH_APPSTREAMCLI appstreamcli REQUIRED)
  # Hints and warnings fail the test as well as errors.
  add_test(NAME packaging_desktop_file
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/run_expecting.cmake
      -- 0 "^$" "^$" ${ZORVATH_DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/packaging/zorvath.desktop)
  add_test(NAME packaging_metainfo
    COMMAND ${ZORVATH_APPSTREAMCLI} validate --no-net
      ${PROJECT_SOURCE_DIR}/packaging/example.zorvath.Zorvath.metainfo.xml)
endif()

# The built package; `./dev package` builds it and runs this test, `./dev
# test` leaves it out (ctest -LE package).  Without a package it is skipped.
add_test(NAME packaging_deb
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_package.sh ${CMAKE_BINARY_DIR}/package)
set_tests_properties(packaging_deb PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 600)

if(ZORVATH_GUI)
  zorvath_test(test_help_topics SOURCES test_help_topics.cpp DEPS zorvath_ui)
endif()
