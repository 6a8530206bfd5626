// The surname-origin dialog (姓氏起源) without its window: the list of known
// surnames and the origin text of a chosen one, from table xing of the
// birth database.
#pragma once

#include <string>
#include <vector>

#include "textdb/query.h"

namespace names {

// The statements of the dialog: every surname, and the row of one.
std::string SurnameListStatement();
std::string SurnameOriginStatement(const std::string& surname);

class SurnameOriginForm {
 public:
  // The dialog's query, on the birth database.
  SurnameOriginForm();

  // When the dialog opens: every surname of the table (trimmed), ordered by
  // surname.  A failing query raises its error and leaves the list empty.
  void Open();
  const std::vector<std::string>& Surnames() const { return surnames_; }

  // "开始搜索" with the text of the surname box.  An empty box clears the
  // text area; a surname without a row leaves it as it was; otherwise the
  // area shows the origin text, one entry per line.  A failing query raises
  // its error and leaves the area unchanged.
  void Search(const std::string& surnameText);
  const std::vector<std::string>& Text() const { return text_; }

 private:
  std::vector<std::string> surnames_;
  std::vector<std::string> text_;
  textdb::Query query_;
};

// Splits text at CR LF, LF or CR into lines.
std::vector<std::string> SplitTextLines(const std::string& text);

}  // namespace names
