# Writes the list of what an installation holds, for the start-up check
# (textdb/installation.h), from the table sources under data/: every table of
# every database with its columns, whether it ships with rows, and the rule
# files of the shensha folder.  data/ stays the one place that says which
# tables exist.
#   cmake -DDATA_DIR=<data> -DOUT=<file.cpp> "-DGENERATED=<gen tsv;...>" -P gen_shipped_data.cmake
# GENERATED names the table sources a build-time generator writes: their
# files under data/ hold the header only, and the built table has rows.

set(body "")
foreach(db VelFile VelBirth dream Tgcode)
  file(GLOB sources ${DATA_DIR}/${db}/*.tsv)
  list(SORT sources)
  foreach(source ${sources})
    get_filename_component(table ${source} NAME_WE)
    # The header and the first row: the first two lines that are neither a
    # comment nor blank.
    file(STRINGS ${source} lines REGEX "^[^#]" LIMIT_COUNT 2 ENCODING UTF-8)
    list(LENGTH lines count)
    if(count EQUAL 0)
      message(FATAL_ERROR "${source}: no header")
    endif()
    list(GET lines 0 header)
    string(REPLACE "\t" ";" fields "${header}")
    set(columns "")
    foreach(field ${fields})
      string(REGEX REPLACE ":.*" "" name "${field}")
      string(APPEND columns "\"${name}\", ")
    endforeach()
    set(rows false)
    if(count GREATER 1)
      set(rows true)
    endif()
    foreach(generated ${GENERATED})
      if(generated MATCHES "/${db}/${table}\\.tsv$")
        set(rows true)
      endif()
    endforeach()
    string(APPEND body "      {\"${db}.dll\", \"${table}\", {${columns}}, ${rows}},\n")
  endforeach()
endforeach()

set(rules "")
file(GLOB rule_sources ${DATA_DIR}/shensha/*.txt)
list(SORT rule_sources)
foreach(source ${rule_sources})
  get_filename_component(name ${source} NAME)
  string(APPEND rules "      \"${name}\",\n")
endforeach()

set(text "// Written by textdb/gen_shipped_data.cmake from data/; not edited by hand.
#include \"textdb/installation.h\"

namespace textdb {

const std::vector<ShippedTable>& ShippedTables() {
  static const std::vector<ShippedTable> tables = {
${body}  };
  return tables;
}

const std::vector<std::string>& ShippedRuleFiles() {
  static const std::vector<std::string> files = {
${rules}  };
  return files;
}

}  // namespace textdb
")

# Rewritten only when it changes, so that an edit of a table's rows alone
# recompiles nothing.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
