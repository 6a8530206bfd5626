zorvath_test(test_locale SOURCES test_locale.cpp DEPS zorvath_platform)
zorvath_test(test_app_core SOURCES test_command_map.cpp test_notes.cpp test_report_document.cpp
  test_picture_topics.cpp test_chart_choices.cpp
  textdb_fixture.cpp
  DEPS zorvath_appcore SQLite::SQLite3)
if(ZORVATH_GUI)
  # The window under the offscreen platform (the test sets it when unset).
  zorvath_test(test_mainwindow SOURCES test_mainwindow.cpp textdb_fixture.cpp
    DEPS zorvath_ui Qt6::Test SQLite::SQLite3)
  # The geometry cases again on screens at 150 % and 200 %: the window's
  # sizes are logical pixels, so they hold there too.
  foreach(scale 1.5 2)
    add_test(NAME test_mainwindow_at_scale_${scale} COMMAND test_mainwindow --gtest_filter=MainWindowGeometry.*)
    set_tests_properties(test_mainwindow_at_scale_${scale} PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=${scale}")
  endforeach()
  # No text of the small dialogs cut, at 100 %, 150 % and 200 %.
  zorvath_test(test_dialog_text SOURCES test_dialog_text.cpp DEPS zorvath_ui)
  foreach(scale 1.5 2)
    add_test(NAME test_dialog_text_at_scale_${scale} COMMAND test_dialog_text)
    set_tests_properties(test_dialog_text_at_scale_${scale} PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=${scale}")
  endforeach()
  # Saving, printing and opening the report pane.
  zorvath_test(test_report_files SOURCES test_report_files.cpp DEPS zorvath_ui)
  # The place chooser and the ways of setting up the chart.
  zorvath_test(test_chart_window SOURCES test_chart_window.cpp DEPS zorvath_ui)
  # Every box that takes typed text, in every window.
  zorvath_test(test_text_boxes SOURCES test_text_boxes.cpp DEPS zorvath_ui)
endif()

# The drawings under data/topics agree with a fresh run of their generator.
# Like every check that runs Python alone, not in the sanitizer build: no
# program of ours takes part, so it would only repeat itself there.
find_program(ZORVATH_PYTHON3 python3)
if(ZORVATH_PYTHON3 AND NOT ZORVATH_SANITIZE)
  add_test(NAME PictureTopicArtIsDrawn
    COMMAND ${ZORVATH_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/topic_art/gen_topic_art.py --check)
  add_test(NAME FengshuiArtIsDrawn
    COMMAND ${ZORVATH_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/topic_art/fengshui/gen_fengshui_svg.py --check)
  set_tests_properties(PictureTopicArtIsDrawn FengshuiArtIsDrawn PROPERTIES TIMEOUT 120)
endif()
