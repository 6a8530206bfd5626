# Writes the manifest of an installation (textdb/manifest.h) into the
# program's folder: the SHA-256 digest, the size and the name of each of the
# four databases and of each rule file under shensha/.
#   cmake -DDIR=<program folder> -P write_manifest.cmake
set(names VelFile.dll VelBirth.dll dream.dll Tgcode.dll)
file(GLOB rules RELATIVE ${DIR} ${DIR}/shensha/*.txt)
list(SORT rules)
set(text "# SHA-256, size in bytes and name of each file of the installation\n")
foreach(name ${names} ${rules})
  if(NOT EXISTS ${DIR}/${name})
    message(FATAL_ERROR "${DIR}/${name} is missing")
  endif()
  file(SHA256 ${DIR}/${name} digest)
  file(SIZE ${DIR}/${name} size)
  string(APPEND text "${digest}  ${size}  ${name}\n")
endforeach()
# Written beside and renamed, so that a cut build leaves no half a manifest.
file(WRITE ${DIR}/manifest.sha256.part "${text}")
file(RENAME ${DIR}/manifest.sha256.part ${DIR}/manifest.sha256)
