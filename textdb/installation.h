// The start-up check of an installation: the four databases and the seven
// spirit-star rule files beside the program.
//
// The lookups fail in their own styles when a file is missing or damaged,
// and a report then stops early or prints blanks.  So the program checks its
// data once where it starts and says plainly what is wrong: the window in an
// error box, the command-line tool on standard error before any reading.
//
// The check is cheap enough for every start (a few milliseconds): each
// database opens read-only and immutable (so that nothing is ever created
// beside it), is in the rollback-journal format the build writes (a file
// switched to WAL mode would need files beside it), is as long as its header
// says, holds every table of the list with its columns, and each table that
// ships with rows has a first and a last row that can be read; each rule
// file is a non-empty regular file whose bytes are those of the manifest
// (textdb/manifest.h).  It does not read whole tables.  The thorough check
// adds the digest of every database, which reads each file whole: the window
// pays it once as it starts, `zorvath-cli check` on demand.
#pragma once

#include <string>
#include <vector>

namespace textdb {

// One table of a database as the installation ships it.
struct ShippedTable {
  std::string file;  // VelFile.dll, VelBirth.dll, dream.dll, Tgcode.dll
  std::string table;
  std::vector<std::string> columns;
  bool hasRows;
};

// Every table of the four databases and the names of the rule files, as the
// build writes them from the table sources.
const std::vector<ShippedTable>& ShippedTables();
const std::vector<std::string>& ShippedRuleFiles();

// One thing found wrong.
struct InstallationProblem {
  std::string file;    // the file's name under the program's folder, GBK
  std::string reason;  // GBK, such as 文件缺失 or 缺少表 jiazi
};

// How far the check goes: the quick one leaves the databases' digests out.
enum class CheckDepth { Quick, Thorough };

// Checks the installation in `folder` (the program's folder when empty).
// Nothing found wrong: an empty list.
std::vector<InstallationProblem> CheckInstallation(const std::string& folder = std::string(),
                                                   CheckDepth depth = CheckDepth::Quick);

// The files of an installation, as the problems name them: the four
// databases, the rule files under "shensha/" and the manifest.
std::vector<std::string> InstallationFiles();

// The message for a non-empty list (GBK): a first line naming the damaged
// files and asking for a new installation, then one line per problem.
std::string InstallationMessage(const std::vector<InstallationProblem>& problems);

}  // namespace textdb
