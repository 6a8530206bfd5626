// The small main and birth databases the name tests read: a handful of
// stroke counts, number texts, three-talent keys and surnames.
#pragma once

#include <string>

#include "tests/textdb_fixture.h"

namespace names_test {

// Writes VelFile.dll (bihua, 81, sancai, sancai2009, namefx) and
// VelBirth.dll (xing) into the folder.
void WriteNameDatabases(const textdb_test::DbFolder& dir);

// The stored (scrambled, hexadecimal) form of a reading.
std::string Scrambled(const std::string& plain);

}  // namespace names_test
