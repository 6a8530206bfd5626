/*
 * Loads the surname list and the origin text of one surname from table xing through one query the
 * form owns and reuses. Open and Search each close it, set a statement, open, read and close
 * again, so neither depends on what the other left behind. Search trims the box and splits the
 * intro field into lines.
 */
#include "names/surname_origin.h"

#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace names {

// A CR LF pair counts as one break. A break at the very end adds a final empty line, so "a\r\nb\n"
// gives "a", "b", "". Empty text gives one empty line.
std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

std::string SurnameListStatement() { return "Select id,xingl from xing order by xingl"; }

std::string SurnameOriginStatement(const std::string& surname) {
  return "Select * from xing where xingl = " + textdb::Quoted(surname);
}

SurnameOriginForm::SurnameOriginForm() : query_(textdb::BirthDbConnection()) {}

void SurnameOriginForm::Open() {
  surnames_.clear();
  query_.Close();
  query_.SetSql(SurnameListStatement());
  query_.Open();
  std::vector<std::string> found;
  for (; !query_.Eof(); query_.Next()) found.push_back(gbk::Trim(query_.FieldByName("xingl").AsString()));
  query_.Close();
  // The list is gathered in a local and moved in only after Close, so a query that throws midway
  // leaves surnames_ as the clear above left it.
  surnames_ = std::move(found);
}

void SurnameOriginForm::Search(const std::string& surnameText) {
  const std::string surname = gbk::Trim(surnameText);
  if (surname.empty()) {
    text_.clear();
    return;
  }
  query_.Close();
  query_.SetSql(SurnameOriginStatement(surname));
  query_.Open();
  // With no row, text_ keeps the previous surname's lines.
  if (query_.RecordCount() > 0) text_ = SplitTextLines(gbk::Trim(query_.FieldByName("intro").AsString()));
  query_.Close();
}

}  // namespace names
