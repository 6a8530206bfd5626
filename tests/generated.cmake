# Committed files that a generator writes (tools/charsets/gen_charsets.py,
# tools/gen_sancai.py, tools/gen_chenggu.py, tools/gen_shensha.py,
# tools/gen_64gua.py, tools/gazetteer/gen_places.py, the palm and mole
# drawings) must equal
# what it writes now: each generator runs into a temporary folder and its
# files are compared byte for byte.  A failure names the stale file and the
# command that regenerates it.  The character tables read the slice of
# Unihan and OpenCC kept in tools/charsets/inputs; the gazetteer the GeoNames
# packages libgeonames0 and libgeonames-common, iso-codes, opencc and
# libglib2.0-bin.
# Python alone: the sanitizer build does not run these again.
find_package(Python3 COMPONENTS Interpreter)
foreach(g charsets sancai chenggu shensha 64gua topic_palm places)
  if(ZORVATH_SANITIZE)
    break()
  elseif(Python3_Interpreter_FOUND)
    add_test(NAME generated_${g}
      COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/scripts/check_generated.py
        --source ${PROJECT_SOURCE_DIR} ${g})
  else()
    # Without python3 the check cannot run, and must not pass unseen.
    add_test(NAME generated_${g} COMMAND python3-is-missing)
  endif()
endforeach()
if(NOT Python3_Interpreter_FOUND)
  message(WARNING "python3 not found: the generated_* tests fail until it is installed")
endif()
