if(ZORVATH_GUI)
  # zorvath-cli --pdf: the report printed into a PDF file, read back with
  # poppler's pdfinfo, pdftotext and pdftoppm.
  zorvath_test(test_report_pdf SOURCES test_report_pdf.cpp DEPS zorvath_platform)
  add_dependencies(test_report_pdf zorvath-cli)
endif()
