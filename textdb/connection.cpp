#include "textdb/connection.h"

#include "platform/ascii.h"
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

bool KeyEquals(std::string_view a, std::string_view b) { return platform::EqualsIgnoringAsciiCase(a, b); }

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

// The databases never change while the program runs, and it never writes
// them.  Opened as immutable, SQLite takes no locks and neither reads nor
// creates a journal beside the file: a file left in WAL mode gets no -wal or
// -shm, and a stray -journal neither blocks the reading nor is rolled back.
// The path goes into a URI, every byte but the plain ones percent-encoded.
std::string ImmutableUri(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (char ch : path) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += ch;
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace textdb
