#include "textdb/connection.h"

#include <cctype>

#include "platform/gbk.h"
#include "platform/system.h"

namespace textdb {
namespace {

constexpr std::string_view kProvider = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=";

// The folder bytes are the file system's own; they pass through untouched.
std::string Build(std::string_view filePart) {
  std::string s(kProvider);
  s += platform::ExecutableDir();
  s += filePart;
  return s;
}

bool KeyEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string MainDbConnection() { return Build("\\VelFile.dll;Persist Security Info=True"); }
std::string BirthDbConnection() { return Build("\\VelBirth.dll;Persist Security Info=True"); }
std::string DreamDbConnection() { return Build("\\dream.dll;Persist Security Info=True"); }
std::string StemBranchDbConnection() { return Build("\\Tgcode.dll;Persist Security Info=True"); }

std::string ConnectionFor(std::string_view path) {
  std::string s(kProvider);
  s += path;
  s += ";Persist Security Info=True";
  return s;
}

std::string DataSourcePath(std::string_view connection) {
  std::string_view source;
  bool found = false;
  while (!connection.empty()) {
    std::size_t semi = connection.find(';');
    std::string_view item = connection.substr(0, semi);
    connection = semi == std::string_view::npos ? std::string_view() : connection.substr(semi + 1);
    std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) continue;
    if (KeyEquals(gbk::TrimmedView(item.substr(0, eq)), "Data Source")) {
      source = gbk::TrimmedView(item.substr(eq + 1));
      found = true;
    }
  }
  if (!found) return {};
  std::string path;
  for (char c : source) {
    if (c == '\\') c = '/';
    if (c == '/' && !path.empty() && path.back() == '/') continue;
    path += c;
  }
  return path;
}

}  // namespace textdb
