// Small databases written by the tests themselves in a fresh folder that
// stands in for the executable's folder.
#pragma once

#include <optional>
#include <string>

#include "platform/system.h"

namespace textdb_test {

class DbFolder {
 public:
  DbFolder();   // creates the folder and makes it the executable's folder
  ~DbFolder();  // removes it and restores the previous folder
  DbFolder(const DbFolder&) = delete;
  DbFolder& operator=(const DbFolder&) = delete;

  // Runs GBK statements (converted to UTF-8) on the file, creating it.
  void Exec(const std::string& file, const std::string& gbkSql) const;
  const std::string& Path() const { return path_; }  // ends in '/'

 private:
  std::string path_;
  std::optional<platform::ScopedProgramDir> programDir_;
};

}  // namespace textdb_test
