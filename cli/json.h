// The --json output of the commands: one UTF-8 JSON document, keys in the
// order a command sets them, numbers as numbers, lists as arrays.  Strings
// are given as GBK, like every text inside the program, and converted on
// the way out.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cli {

class Json {
 public:
  Json() = default;  // null
  Json(const std::string& gbkText);
  Json(const char* gbkText);
  Json(int number);
  Json(long long number);
  Json(double number);
  Json(bool value);

  static Json Object();
  static Json Array();
  // An array of strings.
  static Json Strings(const std::vector<std::string>& gbkTexts);
  // The words of a list separated by blanks, as an array of strings.
  static Json Words(const std::string& gbkList);

  // Sets a key of an object (in the order of the calls).
  Json& Set(const std::string& key, Json value);
  // Appends to an array.
  Json& Add(Json value);

  // The document, indented by two blanks, in UTF-8.
  std::string Dump() const;

 private:
  enum class Type { Null, Bool, Number, String, Array, Object };
  void Write(std::string& out, int depth) const;
  Type type_ = Type::Null;
  bool bool_ = false;
  std::string text_;  // a number's digits, or the UTF-8 string
  std::vector<Json> items_;
  std::vector<std::string> keys_;
};

// The document on standard output, followed by a line break.
void OutJson(const Json& document);

}  // namespace cli
