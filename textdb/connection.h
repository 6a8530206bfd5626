// The four text databases beside the executable and the connection strings
// that describe them.
//
// A connection string is built anew on every call, never cached.  Its data
// source is the executable's folder followed by a backslash and the file
// name, so two separators stand between them; Query accepts that and
// resolves the data source to the file to open.
#pragma once

#include <string>
#include <string_view>

namespace textdb {

// Main text database (VelFile.dll): strokes and name numerology,
// constellation topics, Zhuge oracle, fingerprints.
std::string MainDbConnection();
// VelBirth.dll: notes, QQ pairing, almanac, surnames.
std::string BirthDbConnection();
// dream.dll: bone weights, mobile numbers.
std::string DreamDbConnection();
// Tgcode.dll: stems and branches, season texts, jie-term instants, hexagrams.
std::string StemBranchDbConnection();

// The connection string of any database file given by its full path.
std::string ConnectionFor(std::string_view path);

// The file a connection string names: the value of its "Data Source" item
// with every backslash read as a folder separator and runs of separators
// collapsed.  Empty when the string names no data source.
std::string DataSourcePath(std::string_view connection);

// The SQLite URI that opens the database file at `path` read-only and
// immutable: no locks, no journal read or created beside it.
std::string ImmutableUri(const std::string& path);

}  // namespace textdb
