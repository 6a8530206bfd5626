/*
 * Builds a JSON value tree in memory and prints it as indented UTF-8 text. The string constructors
 * convert GBK to UTF-8 at once, so stored string text is already in the output encoding. Object
 * and Array start empty containers that Set and Add fill; the keys and items are kept in two
 * parallel vectors in the order of the calls. Dump walks the tree through Write, which escapes
 * strings and decides for each container whether it fits on one line or takes one item per line.
 * OutJson sends the result to standard output with a final line break.
 */
#include "cli/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli/command.h"
#include "platform/gbk.h"

namespace cli {

Json::Json(const std::string& gbkText) : type_(Type::String), text_(gbk::ToUtf8(gbkText)) {}
Json::Json(const char* gbkText) : Json(std::string(gbkText)) {}
Json::Json(int number) : Json(static_cast<long long>(number)) {}
// std::to_string gives plain decimal digits, for example -42 becomes "-42", which JSON reads as it
// stands.
Json::Json(long long number) : type_(Type::Number), text_(std::to_string(number)) {}
// The shortest digits that read back as the same number; JSON has no
// infinity, so that is null.
Json::Json(double number) : type_(std::isfinite(number) ? Type::Number : Type::Null) {
  if (!std::isfinite(number)) return;
  char buf[32];
  // Without a format argument std::to_chars writes the shortest form that reads back as the same
  // double. At most 24 characters are needed, so 32 bytes are enough.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number);
  text_.assign(buf, ec == std::errc() ? end : buf);
}
Json::Json(bool value) : type_(Type::Bool), bool_(value) {}

Json Json::Object() {
  Json j;
  j.type_ = Type::Object;
  return j;
}

Json Json::Array() {
  Json j;
  j.type_ = Type::Array;
  return j;
}

Json Json::Strings(const std::vector<std::string>& gbkTexts) {
  Json j = Array();
  for (const std::string& t : gbkTexts) j.Add(t);
  return j;
}

Json Json::Words(const std::string& gbkList) {
  std::vector<std::string> words;
  std::string word;
  // The loop runs one past the end, and that position counts as a blank, so a last word with no
  // blank after it is still pushed. "甲 乙" gives ["甲", "乙"]; a list of only blanks gives an empty
  // array.
  for (std::size_t i = 0; i <= gbkList.size(); ++i) {
    const bool blank = i == gbkList.size() || gbkList[i] == ' ' || gbkList[i] == '\t';
    if (!blank) {
      word += gbkList[i];
      // The second byte of a double-byte character is never a blank.
      if (static_cast<unsigned char>(gbkList[i]) >= 0x81 && i + 1 < gbkList.size()) word += gbkList[++i];
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return Strings(words);
}

Json& Json::Set(const std::string& key, Json value) {
  // Keys are not compared, so setting the same key twice writes it twice, in the order of the
  // calls.
  keys_.push_back(key);
  items_.push_back(std::move(value));
  return *this;
}

Json& Json::Add(Json value) {
  items_.push_back(std::move(value));
  return *this;
}

namespace {

void Quote(std::string& out, const std::string& utf8) {
  out += '"';
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace

void Json::Write(std::string& out, int depth) const {
  // pad is the indent of the items one level inside: depth 0 gives two blanks, depth 1 gives four.
  // The closing bracket uses depth * 2 blanks, the parent's indent.
  const std::string pad(static_cast<std::size_t>(depth + 1) * 2, ' ');
  switch (type_) {
    case Type::Null: out += "null"; return;
    case Type::Bool: out += bool_ ? "true" : "false"; return;
    case Type::Number: out += text_; return;
    case Type::String: Quote(out, text_); return;
    case Type::Array:
    case Type::Object: {
      const bool object = type_ == Type::Object;
      if (items_.empty()) {
        out += object ? "{}" : "[]";
        return;
      }
      // A list of plain values stays on one line...
      bool plain = !object;
      // An object never goes on one line. An array qualifies only when none of its items is an
      // array or an object.
      for (const Json& item : items_) plain = plain && item.type_ != Type::Array && item.type_ != Type::Object;
      if (plain) {
        std::string line = "[";
        for (std::size_t i = 0; i < items_.size(); ++i) {
          if (i) line += ", ";
          // The items are first written into a trial line. If that line passes 160 bytes it is
          // thrown away, and the array is written again with one item per line. The bytes are
          // UTF-8, so Chinese text reaches the limit at about 53 characters.
          items_[i].Write(line, depth + 1);
        }
        line += ']';
        // ...when it is short; a list of long texts has a line each.
        if (line.size() <= 160) {
          out += line;
          return;
        }
      }
      out += object ? "{\n" : "[\n";
      for (std::size_t i = 0; i < items_.size(); ++i) {
        out += pad;
        if (object) {
          Quote(out, keys_[i]);
          out += ": ";
        }
        items_[i].Write(out, depth + 1);
        // A comma follows every item except the last.
        out += i + 1 < items_.size() ? ",\n" : "\n";
      }
      out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
      out += object ? '}' : ']';
      return;
    }
  }
}

std::string Json::Dump() const {
  std::string out;
  Write(out, 0);
  return out;
}

// Dump is already UTF-8, so it goes through OutRaw. Out would treat the bytes as GBK and convert
// them again.
void OutJson(const Json& document) { OutRaw(document.Dump() + "\n"); }

}  // namespace cli
