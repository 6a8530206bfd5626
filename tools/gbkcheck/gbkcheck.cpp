// gbkcheck FILE...: fails when a narrow string or character literal of a
// C++ source holds a character that GBK cannot represent.  The compiler
// encodes narrow literals as GB18030, which would accept such characters
// silently; the program's text is GBK.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/gbk.h"

namespace {

struct Finding {
  int line;
  std::string literal;
};

bool IsIdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Scans one file; reports every narrow literal with a non-GBK character.
int CheckFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot read\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string src = ss.str();
  int bad = 0;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = src.size();
  while (i < n) {
    char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
      while (i < n && src[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/')) {
        if (src[i] == '\n') ++line;
        ++i;
      }
      i += 2;
    } else if (c == '"' || c == '\'') {
      // Find the prefix: letters right before the quote.
      std::size_t p = i;
      while (p > 0 && IsIdentChar(src[p - 1])) --p;
      std::string prefix = src.substr(p, i - p);
      bool raw = !prefix.empty() && prefix.back() == 'R' && c == '"';
      std::string enc = raw ? prefix.substr(0, prefix.size() - 1) : prefix;
      bool narrow = enc.empty();
      bool isPrefix = enc.empty() || enc == "u8" || enc == "u" || enc == "U" || enc == "L";
      if (!isPrefix) {  // e.g. an identifier ending right before a quote: treat as narrow
        narrow = true;
        raw = false;
      }
      int startLine = line;
      std::string body;
      if (raw) {
        std::size_t open = src.find('(', i + 1);
        std::string delim = src.substr(i + 1, open - i - 1);
        std::string close = ")" + delim + "\"";
        std::size_t end = src.find(close, open + 1);
        if (end == std::string::npos) end = n;
        body = src.substr(open + 1, end - open - 1);
        for (char b : body)
          if (b == '\n') ++line;
        i = end == n ? n : end + close.size();
      } else {
        std::size_t j = i + 1;
        while (j < n && src[j] != c && src[j] != '\n') {
          if (src[j] == '\\' && j + 1 < n) ++j;
          ++j;
        }
        body = src.substr(i + 1, j - i - 1);
        i = j + 1;
      }
      if (narrow && !gbk::Representable(body)) {
        std::cerr << path << ":" << startLine << ": literal not representable in GBK: " << body << "\n";
        ++bad;
      }
    } else {
      ++i;
    }
  }
  return bad;
}

}  // namespace

int main(int argc, char** argv) {
  int bad = 0;
  std::string stamp;
  for (int a = 1; a < argc; ++a) {
    std::string arg = argv[a];
    if (arg == "--stamp" && a + 1 < argc) {
      stamp = argv[++a];
      continue;
    }
    bad += CheckFile(arg);
  }
  if (bad) {
    std::cerr << bad << " literal(s) outside GBK\n";
    return 1;
  }
  if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
  return 0;
}
