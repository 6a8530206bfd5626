/*
 * Rewrites a statement from the original engine's dialect into SQLite's, and supplies the
 * collations and functions that the rewritten text names. Tokenize splits the text, and
 * Translation walks its significant tokens once from left to right, recording for each token a
 * replacement, a drop, a collation suffix or a moved LIMIT; Emit then joins the result. Brackets,
 * quoted text and #dates# are kept whole, so no rewrite reaches inside them. RegisterDialect must
 * have run on a connection before a translated statement naming ZVTEXT, ZVDATE or the zv_
 * functions can be prepared there.
 */
#include "textdb/translate.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/ascii.h"
#include "platform/datetime.h"
#include "platform/gbk.h"
#include "platform/text_order.h"
#include "textdb/errors.h"

namespace textdb {
namespace {

// Space is a run of blanks, Text a quoted literal already rewritten in single quotes, Bracket a
// [name], Date a #...# literal, and Raw the unclosed tail of a quote or bracket, copied unchanged.
enum class Kind { Space, Text, Bracket, Date, Word, Number, Punct, Raw };

struct Token {
  Kind kind;
  std::string text;
};

// Bytes from 0x80 up count as word bytes, so a name written in multibyte UTF-8 stays one word
// token.
bool IsWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

std::string Lower(std::string_view s) { return platform::AsciiLower(s); }

// A whole-token number: digits, an optional fraction, an optional exponent.
bool IsNumber(std::string_view w) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t s = i;
    while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) ++i;
    return i > s;
  };
  bool any = digits();
  if (i < w.size() && w[i] == '.') {
    ++i;
    any = digits() || any;
  }
  if (!any) return false;
  if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
    ++i;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == w.size();
}

// Throws DbError quoting the offending literal, converted to GBK for the message.
[[noreturn]] void DateSyntax(std::string_view literal) {
  throw DbError("查询语句中的日期“" + gbk::FromUtf8(literal) + "”有语法错误。");
}

// Joining the token texts gives back the input, except that quoted text is re-quoted: 'it''s' and
// "it's" both become 'it''s', and "a""b" becomes 'a"b'. An unclosed quote or bracket ends
// tokenizing with one Raw token holding the rest; an unclosed # throws.
std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t start = i;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      out.push_back({Kind::Space, std::string(s.substr(start, i - start))});
    } else if (c == '\'' || c == '"') {
      // Quoted text; the quote doubled inside stands for itself.  Both
      // quotes delimit text; the result always uses single quotes.
      const char q = static_cast<char>(c);
      std::string value;
      ++i;
      bool closed = false;
      while (i < s.size()) {
        if (s[i] == q) {
          if (i + 1 < s.size() && s[i + 1] == q) {
            value += q;
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        value += s[i++];
      }
      if (!closed) {
        out.push_back({Kind::Raw, std::string(s.substr(start))});
        break;
      }
      std::string lit = "'";
      for (char v : value) {
        lit += v;
        if (v == '\'') lit += '\'';
      }
      lit += '\'';
      out.push_back({Kind::Text, lit});
    } else if (c == '[') {
      // There is no escape inside brackets: the first ']' closes the name.
      std::size_t end = s.find(']', i);
      if (end == std::string_view::npos) {
        out.push_back({Kind::Raw, std::string(s.substr(start))});
        break;
      }
      i = end + 1;
      out.push_back({Kind::Bracket, std::string(s.substr(start, i - start))});
    } else if (c == '#') {
      std::size_t end = s.find('#', i + 1);
      if (end == std::string_view::npos) DateSyntax(s.substr(start));
      i = end + 1;
      out.push_back({Kind::Date, std::string(s.substr(start, i - start))});
    } else if (IsWordByte(c)) {
      // Numbers may carry a fraction and an exponent sign.
      while (i < s.size()) {
        // Example "1.5e-3": the '.' is taken because a digit started the token and a digit follows
        // it, and the '-' because it follows 'e' and "1.5" before it is a number. "abc.def" stops
        // at the '.', leaving a Punct and another word.
        unsigned char d = static_cast<unsigned char>(s[i]);
        if (IsWordByte(d)) {
          ++i;
        } else if (d == '.' && std::isdigit(c) && i + 1 < s.size() &&
                   std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
          ++i;
        } else if ((d == '+' || d == '-') && std::isdigit(c) && (s[i - 1] == 'e' || s[i - 1] == 'E') &&
                   IsNumber(s.substr(start, i - 1 - start))) {
          ++i;
        } else {
          break;
        }
      }
      std::string w(s.substr(start, i - start));
      // A word that starts with a digit but is no number, such as "2nd", stays a Word, and
      // RewriteWord brackets it.
      out.push_back({IsNumber(w) ? Kind::Number : Kind::Word, w});
    } else {
      // Two-character operators are tried first; any other byte becomes a one-character Punct, so
      // "<=" is one token while "<" and "=" with a blank between are two.
      static const char* const kTwo[] = {"<=", ">=", "<>", "!=", "==", "||"};
      std::string p(1, static_cast<char>(c));
      for (const char* t : kTwo) {
        if (s.substr(i, 2) == t) p = t;
      }
      i += p.size();
      out.push_back({Kind::Punct, p});
    }
  }
  return out;
}

// The word is compared already lowercased; RewriteWord and IsOperandEnd use this to tell names
// from reserved words.
bool IsKeyword(const std::string& lw) {
  static const char* const kWords[] = {
      "select", "from",  "where", "and",   "or",       "not",     "in",     "like",    "is",
      "null",   "between", "order", "by",  "asc",      "desc",    "group",  "having",  "on",
      "join",   "inner", "left",  "right", "outer",    "as",      "distinct", "top",   "union",
      "all",    "exists", "case", "when",  "then",     "else",    "end",    "collate", "limit",
      "escape", "distinctrow"};
  for (const char* w : kWords) {
    if (lw == w) return true;
  }
  return false;
}

bool IsComparison(const Token& t) {
  if (t.kind != Kind::Punct) return false;
  return t.text == "=" || t.text == "==" || t.text == "<>" || t.text == "!=" || t.text == "<" ||
         t.text == ">" || t.text == "<=" || t.text == ">=";
}

bool IsWordToken(const Token& t, const char* lw) { return t.kind == Kind::Word && Lower(t.text) == lw; }

// Operand that can carry a COLLATE clause: a column name, a bracketed name or
// a closing parenthesis.
bool IsOperandEnd(const Token& t) {
  if (t.kind == Kind::Word) return !IsKeyword(Lower(t.text));
  if (t.kind == Kind::Bracket) return true;
  return t.kind == Kind::Punct && t.text == ")";
}

// Strips both '#' signs, parses and rounds the moment, and rejects one outside the date range with
// DbError. It emits the moment as quoted text with the ZVDATE collation, so comparisons with it go
// by moment rather than by spelling.
std::string DateLiteral(const std::string& token) {
  std::string inner = token.substr(1, token.size() - 2);
  std::optional<platform::DateValue> v = platform::ParseDateTime(inner);
  // Rounding to the second may carry the last moment of 9999 past the end.
  if (v) v = platform::RoundToSecond(*v);
  if (!v || !platform::IsDateValue(*v)) DateSyntax(token);
  return "'" + platform::FormatDateTime(*v) + "' COLLATE ZVDATE";
}

// One statement on its way to SQLite's dialect: the tokens, and what each
// step decided for each token (a replacement, dropped, text to put after
// it).  The steps look only at the significant tokens around a token, never
// inside quoted text.
class Translation {
 public:
  // sig_ lists the significant tokens in order, and place_ gives each one its index there; place_
  // of a blank stays 0 and has no meaning, since every step skips blanks.
  explicit Translation(std::string_view statement)
      : toks_(Tokenize(statement)), n_(toks_.size()), place_(n_, 0), repl_(n_), replaced_(n_, false),
        dropped_(n_, false), after_(n_), limits_(n_), depth_(n_, 0) {
    for (std::size_t i = 0; i < n_; ++i) {
      if (toks_[i].kind != Kind::Space) {
        place_[i] = sig_.size();
        sig_.push_back(i);
      }
    }
    MarkDepths();
  }

  // LeaveOrderByAt runs before Rewrite, so a token that ends an order by list (a limit, a union, a
  // closing parenthesis) is no longer treated as a term of it. The order by state set by one word
  // carries on to the tokens after it.
  std::string Run() {
    for (std::size_t i = 0; i < n_; ++i) {
      if (toks_[i].kind == Kind::Space) continue;
      LeaveOrderByAt(i);
      Rewrite(i);
    }
    return Emit();
  }

 private:
  // Neighbours among the significant tokens, skipping blanks; nullptr at either end of the
  // statement.
  const Token* PrevSig(std::size_t i) const {
    const std::size_t p = place_[i];
    return p == 0 ? nullptr : &toks_[sig_[p - 1]];
  }
  const Token* NextSig(std::size_t i) const {
    const std::size_t p = place_[i];
    return p + 1 >= sig_.size() ? nullptr : &toks_[sig_[p + 1]];
  }
  void Replace(std::size_t i, std::string text) {
    repl_[i] = std::move(text);
    replaced_[i] = true;
  }

  // The parenthesis depth of each token.
  void MarkDepths() {
    // A ')' gets the depth outside it, a '(' its own outer depth, and the tokens between them one
    // more: in "f(a)", f, '(' and ')' are 0 and a is 1. A surplus ')' cannot push the depth below
    // 0.
    int depth = 0;
    for (std::size_t i = 0; i < n_; ++i) {
      if (toks_[i].kind == Kind::Punct && toks_[i].text == ")") depth = std::max(0, depth - 1);
      depth_[i] = depth;
      if (toks_[i].kind == Kind::Punct && toks_[i].text == "(") ++depth;
    }
  }

  // An `order by` list ends where its depth closes or a limit or union
  // follows.
  void LeaveOrderByAt(std::size_t i) {
    // Example "select * from (select a from t order by a) x": the list opens at depth 1 and the
    // ')' at depth 0 ends it, so x is not collated as an order term.
    if (!inOrderBy_) return;
    const Token& t = toks_[i];
    const std::string lw = t.kind == Kind::Word ? Lower(t.text) : std::string();
    if (depth_[i] < orderDepth_ || (depth_[i] == orderDepth_ && (lw == "limit" || lw == "union")) ||
        (t.kind == Kind::Punct && t.text == ")" && depth_[i] == orderDepth_ - 1))
      inOrderBy_ = false;
  }

  // A number right after from or join names a table, so "from 2019" becomes "from [2019]".
  // Bracketed names go to CollateOrderTerm because they may end an order by term.
  void Rewrite(std::size_t i) {
    const Token& t = toks_[i];
    switch (t.kind) {
      case Kind::Date:
        Replace(i, DateLiteral(t.text));
        break;
      case Kind::Text:
        CollateComparedText(i);
        break;
      case Kind::Number:
        if (const Token* prev = PrevSig(i); prev && (IsWordToken(*prev, "from") || IsWordToken(*prev, "join")))
          Replace(i, "[" + t.text + "]");
        break;
      case Kind::Word:
        RewriteWord(i);
        break;
      case Kind::Punct:
        if (t.text == "&") Replace(i, "||");  // joins texts
        break;
      case Kind::Bracket:
        CollateOrderTerm(i);
        break;
      default:
        break;
    }
  }

  // 'k' compared with =, <>, <, ... compares as a text key.
  void CollateComparedText(std::size_t i) {
    // Example: "name = 'abc'" becomes "name = 'abc' COLLATE ZVTEXT", and so does a literal on the
    // left of the operator. A literal already followed by collate, or one inside an in (...) list,
    // gets nothing here.
    const Token* prev = PrevSig(i);
    const Token* next = NextSig(i);
    const bool compared = (prev && IsComparison(*prev)) || (next && IsComparison(*next));
    const bool hasCollate = next && IsWordToken(*next, "collate");
    if (compared && !hasCollate) after_[i] += " COLLATE ZVTEXT";
  }

  // The branches are tried in order and the first match wins. A word followed by '(' that is no
  // renamed function, such as in, falls through to the later branches. mod becomes % only when it
  // has an operand on each side, and order followed by by opens an order by list at its own depth;
  // later non-keyword words join that list as terms.
  void RewriteWord(std::size_t i) {
    const Token& t = toks_[i];
    const Token* prev = PrevSig(i);
    const Token* next = NextSig(i);
    const std::string lw = Lower(t.text);
    if (std::isdigit(static_cast<unsigned char>(t.text[0]))) {
      Replace(i, "[" + t.text + "]");  // a name that starts with a digit
    } else if (lw == "top" && prev &&
               (IsWordToken(*prev, "select") || IsWordToken(*prev, "distinct") ||
                IsWordToken(*prev, "distinctrow") || IsWordToken(*prev, "all")) &&
               next && next->kind == Kind::Number) {
      MoveTopToLimit(i);
    } else if (lw == "mod" && prev && next) {
      Replace(i, "%");
    } else if (lw == "distinctrow") {
      Replace(i, "distinct");
    } else if (next && next->kind == Kind::Punct && next->text == "(" && RenameFunction(i, lw)) {
    } else if (lw == "in" && prev) {
      CollateInOperand(i);
    } else if (lw == "order" && next && IsWordToken(*next, "by")) {
      inOrderBy_ = true;
      orderDepth_ = depth_[i];
    } else if (!IsKeyword(lw)) {
      CollateOrderTerm(i);
    }
  }

  // `top N` is dropped and LIMIT N goes to the end of the same statement or
  // parenthesised sub-statement.
  void MoveTopToLimit(std::size_t i) {
    // Example: "select top 10 name from t;" becomes "select name from t LIMIT 10;". top, the
    // number and the blanks between them are dropped, plus one blank after the number when there
    // was one before top, so no double blank is left. In "(select top 1 a from t)" the limit goes
    // before the ')' whose depth is below top's.
    const std::size_t num = sig_[place_[i] + 1];
    dropped_[i] = true;
    dropped_[num] = true;
    for (std::size_t k = i + 1; k < num; ++k) dropped_[k] = true;
    if (i + 1 < n_ && toks_[i + 1].kind == Kind::Space && num + 1 < n_ && toks_[num + 1].kind == Kind::Space)
      dropped_[num + 1] = true;
    // The limit goes before the parenthesis that closes this depth.
    std::size_t close = n_;
    for (std::size_t k = num + 1; k < n_; ++k) {
      if (toks_[k].kind == Kind::Punct && toks_[k].text == ")" && depth_[k] < depth_[i]) {
        close = k;
        break;
      }
    }
    const std::string limit = " LIMIT " + toks_[num].text;
    if (close == n_) {
      // End of the statement, before a final semicolon and blanks.
      std::size_t last = n_;
      while (last > 0 && (toks_[last - 1].kind == Kind::Space ||
                          (toks_[last - 1].kind == Kind::Punct && toks_[last - 1].text == ";")))
        --last;
      if (last > 0) limits_[last - 1] += limit;
    } else {
      std::size_t k = close;
      while (k > 0 && toks_[k - 1].kind == Kind::Space) --k;
      if (k > 0) limits_[k - 1] += limit;
    }
  }

  // The dialect's functions that SQLite knows under other names.
  bool RenameFunction(std::size_t i, const std::string& lw) {
    static const struct {
      const char* from;
      const char* to;
    } kFunctions[] = {{"left", "zv_left"}, {"right", "zv_right"},   {"mid", "substr"}, {"len", "length"},
                      {"format", "zv_format"}, {"ucase", "upper"}, {"lcase", "lower"}};
    for (const auto& f : kFunctions) {
      if (lw == f.from) {
        Replace(i, f.to);
        return true;
      }
    }
    return false;
  }

  // x in (...) and x not in (...) compare x as a text key.
  void CollateInOperand(std::size_t i) {
    // p starts at the token before in and, after not, steps back once more, so in "code not in
    // ('A','b')" the collation follows code. Only a name, a bracket or ')' takes it; a literal or
    // a keyword there is left alone.
    std::size_t p = place_[i] - 1;
    if (IsWordToken(*PrevSig(i), "not") && p > 0) --p;
    const std::size_t operand = sig_[p];
    if (IsOperandEnd(toks_[operand])) after_[operand] += " COLLATE ZVTEXT";
  }

  // A term of an `order by` list orders as a text key.
  void CollateOrderTerm(std::size_t i) {
    // Only the last token of a term gets the collation, the one followed by ',', ')', ';', asc,
    // desc or the end: "order by a, b desc" becomes "order by a COLLATE ZVTEXT, b COLLATE ZVTEXT
    // desc".
    if (!inOrderBy_) return;
    const Token* next = NextSig(i);
    const bool endsTerm =
        !next || (next->kind == Kind::Punct && (next->text == "," || next->text == ")" || next->text == ";")) ||
        IsWordToken(*next, "asc") || IsWordToken(*next, "desc");
    if (endsTerm) after_[i] += " COLLATE ZVTEXT";
  }

  // A dropped token still emits its after_ and limits_ text. Because limits_ come after after_,
  // "select top 5 n from t order by n" ends "order by n COLLATE ZVTEXT LIMIT 5", the order
  // SQLite's grammar needs.
  std::string Emit() const {
    std::string out;
    for (std::size_t i = 0; i < n_; ++i) {
      if (!dropped_[i]) out += replaced_[i] ? repl_[i] : toks_[i].text;
      out += after_[i];
      out += limits_[i];
    }
    return out;
  }

  std::vector<Token> toks_;
  std::size_t n_;
  std::vector<std::size_t> sig_;    // indexes of the significant (non-blank) tokens
  std::vector<std::size_t> place_;  // each token's place among them
  // replaced_ marks which tokens repl_ replaces; after_ collects suffixes such as a collation,
  // appended behind a token whether or not that token is dropped.
  std::vector<std::string> repl_;
  std::vector<bool> replaced_, dropped_;
  std::vector<std::string> after_;
  std::vector<std::string> limits_;  // emitted after `after_`
  std::vector<int> depth_;
  // Whether the tokens being rewritten belong to an order by list, and the parenthesis depth at
  // which that list began.
  bool inOrderBy_ = false;
  int orderDepth_ = 0;
};

}  // namespace

// Translates one statement; each call tokenizes afresh and keeps no state between calls.
std::string TranslateStatement(std::string_view utf8Statement) { return Translation(utf8Statement).Run(); }

// ---------------------------------------------------------------------------
// Collations and functions.

namespace {

// Folds ASCII lowercase to uppercase only; bytes from 0x80 up are left as they are.
inline unsigned char Fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

// Byte order after folding, with the shorter text first when one is a prefix of the other: "ab"
// equals "AB" and sorts before "abc".
int CompareFolded(const unsigned char* a, std::size_t na, const unsigned char* b, std::size_t nb) {
  std::size_t m = std::min(na, nb);
  for (std::size_t i = 0; i < m; ++i) {
    unsigned char x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (na == nb) return 0;
  return na < nb ? -1 : 1;
}

// Trailing blanks are ignored and ASCII letters compare without case, so "abc " equals "ABC".
// Where both differing bytes are ASCII, the folded bytes decide: "a" sorts before "B", unlike
// plain byte order.
int TextCollation(void*, int n1, const void* p1, int n2, const void* p2) {
  const auto* a = static_cast<const unsigned char*>(p1);
  const auto* b = static_cast<const unsigned char*>(p2);
  std::size_t na = static_cast<std::size_t>(n1), nb = static_cast<std::size_t>(n2);
  while (na > 0 && a[na - 1] == ' ') --na;
  while (nb > 0 && b[nb - 1] == ' ') --nb;
  std::size_t m = std::min(na, nb), i = 0;
  while (i < m && Fold(a[i]) == Fold(b[i])) ++i;
  if (i == na && i == nb) return 0;
  if (i == na) return -1;
  if (i == nb) return 1;
  if (a[i] < 0x80 && b[i] < 0x80) return Fold(a[i]) < Fold(b[i]) ? -1 : 1;
  // From the first character that differs on, the texts sort as a Chinese
  // system sorts them (by pinyin, then strokes).
  std::size_t k = i;
  while (k > 0 && (a[k] & 0xC0) == 0x80) --k;
  // k is the start of the character that differs, found by stepping back over continuation bytes.
  // Two characters can share their leading UTF-8 bytes, and converting from mid-character would
  // give GBK text of neither.
  const std::string ga = gbk::FromUtf8(std::string_view(reinterpret_cast<const char*>(a + k), na - k));
  const std::string gb = gbk::FromUtf8(std::string_view(reinterpret_cast<const char*>(b + k), nb - k));
  if (const int r = gbk::CompareInSortOrder(ga, gb)) return r;
  // Distinct texts that GBK cannot tell apart (characters it lacks become
  // '?') still differ, in a fixed order: the comparison stays a total order.
  return CompareFolded(a + k, na - k, b + k, nb - k);
}

// The date reader yields moments of the years 100-9999 only, whose
// milliseconds fit a long long.
int DateCollation(void* ctx, int n1, const void* p1, int n2, const void* p2) {
  // When both sides parse as moments they compare to the millisecond, so two spellings of one
  // moment are equal. If either side does not parse, both compare as text under the ZVTEXT rules.
  std::string_view a(static_cast<const char*>(p1), static_cast<std::size_t>(n1));
  std::string_view b(static_cast<const char*>(p2), static_cast<std::size_t>(n2));
  std::optional<platform::DateValue> x = platform::ParseDateTime(a), y = platform::ParseDateTime(b);
  if (x && y) {
    long long mx = std::llround(*x * 86400000.0), my = std::llround(*y * 86400000.0);
    if (mx == my) return 0;
    return mx < my ? -1 : 1;
  }
  return TextCollation(ctx, n1, p1, n2, p2);
}

// Byte length of the first `chars` UTF-8 characters of s.
std::size_t Utf8Prefix(std::string_view s, long long chars) {
  // Counts a character at each byte that is not a continuation byte: "a中b" with 2 gives 4, one
  // byte plus three. A count of 0 or less gives 0, and one past the end gives the whole length.
  std::size_t i = 0;
  while (i < s.size() && chars > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --chars;
  }
  return i;
}

// Number of UTF-8 characters: every byte not of the form 10xxxxxx starts one.
std::size_t Utf8Count(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Text of a value in UTF-8; a NULL value, for which SQLite returns no pointer, gives an empty
// view. The length is read after the text, so it counts the converted bytes.
std::string_view ArgText(sqlite3_value* v) {
  const unsigned char* p = sqlite3_value_text(v);
  int len = sqlite3_value_bytes(v);
  return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len)) : std::string_view();
}

// A null text gives null; a null or negative count is an error with the dialect's message. Right
// takes the last count characters: "abcde" with 2 has 5 characters, skips the first 3 and gives
// "de", while a count at or past the length gives the whole text. Counts are in characters, not
// bytes.
void LeftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
  if (argc != 2) {
    sqlite3_result_error(ctx, "Wrong number of arguments used with function in query expression.", -1);
    return;
  }
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_error(ctx, "Invalid use of Null.", -1);
    return;
  }
  long long count = sqlite3_value_int64(argv[1]);
  if (count < 0) {
    sqlite3_result_error(ctx, "Invalid procedure call.", -1);
    return;
  }
  std::string_view s = ArgText(argv[0]);
  std::string_view r;
  if (left) {
    r = s.substr(0, Utf8Prefix(s, count));
  } else {
    long long total = static_cast<long long>(Utf8Count(s));
    r = count >= total ? s : s.substr(Utf8Prefix(s, total - count));
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since r points into the argument's own buffer.
  sqlite3_result_text(ctx, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

void LeftFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { LeftRight(ctx, argc, argv, true); }
void RightFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { LeftRight(ctx, argc, argv, false); }

// Two digits with a leading zero: 7 gives "07". A two-digit year is the year modulo 100, so 2005
// gives "05".
std::string Two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

// Date patterns: yyyy yy m mm d dd h hh n nn s ss; "m" right after an hour
// means minutes.  Any other character is copied.  `v` is a date value
// (platform::IsDateValue); nothing may throw out of an SQLite function.
std::string FormatMoment(platform::DateValue v, std::string_view pattern) {
  platform::Ymd d = platform::DecodeDate(v);
  platform::Hms t = platform::DecodeTime(v);
  std::string out;
  bool afterHour = false;
  std::size_t i = 0;
  // Each run of one letter, in either case, is one field. Three or more y give a four-digit year;
  // two of any other letter give a padded number and one an unpadded number. Only y, m, d, n and s
  // clear afterHour and a separator keeps it, so in "yyyy-mm-dd hh:mm" the first mm is the month
  // and the second the minute.
  while (i < pattern.size()) {
    const char c = platform::AsciiLower(pattern[i]);
    std::size_t run = 1;
    while (i + run < pattern.size() && platform::AsciiLower(pattern[i + run]) == c) ++run;
    switch (c) {
      case 'y':
        if (run >= 3) {
          char b[8];
          std::snprintf(b, sizeof b, "%04d", d.year);
          out += b;
        } else {
          out += Two(d.year % 100);
        }
        afterHour = false;
        break;
      case 'm':
        if (afterHour)
          out += run >= 2 ? Two(t.minute) : std::to_string(t.minute);
        else
          out += run >= 2 ? Two(d.month) : std::to_string(d.month);
        afterHour = false;
        break;
      case 'd':
        out += run >= 2 ? Two(d.day) : std::to_string(d.day);
        afterHour = false;
        break;
      case 'h':
        out += run >= 2 ? Two(t.hour) : std::to_string(t.hour);
        afterHour = true;
        break;
      case 'n':
        out += run >= 2 ? Two(t.minute) : std::to_string(t.minute);
        afterHour = false;
        break;
      case 's':
        out += run >= 2 ? Two(t.second) : std::to_string(t.second);
        afterHour = false;
        break;
      default:
        out.append(run, pattern[i]);
        break;
    }
    i += run;
  }
  return out;
}

// Takes one or two arguments; a null value gives null. A number with a pattern is formatted as a
// date only inside the date range, and gives null otherwise. Text that does not parse as a date,
// and any value without a pattern, comes back as its own text, so a number without a pattern is
// returned in SQLite's text form.
void FormatFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc < 1 || argc > 2) {
    sqlite3_result_error(ctx, "Wrong number of arguments used with function in query expression.", -1);
    return;
  }
  int type = sqlite3_value_type(argv[0]);
  if (type == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  std::string_view pattern = argc == 2 ? ArgText(argv[1]) : std::string_view();
  std::optional<platform::DateValue> v;
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    v = sqlite3_value_double(argv[0]);
    // A number outside the years of a date has no date to format.
    if (!pattern.empty() && !platform::IsDateValue(*v)) {
      sqlite3_result_null(ctx);
      return;
    }
  } else {
    v = platform::ParseDateTime(ArgText(argv[0]));
  }
  std::string out;
  if (v && !pattern.empty()) {
    out = FormatMoment(*v, pattern);
  } else {
    std::string_view s = ArgText(argv[0]);
    out.assign(s.data(), s.size());
  }
  sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Registers the ZVTEXT and ZVDATE collations and the three zv_ functions on one connection,
// stopping at the first SQLite error code and returning it. zv_format accepts any number of
// arguments and checks the count itself; all three are deterministic, their result depending only
// on their arguments.
int RegisterDialect(sqlite3* db) {
  int rc = sqlite3_create_collation(db, "ZVTEXT", SQLITE_UTF8, nullptr, TextCollation);
  if (rc == SQLITE_OK) rc = sqlite3_create_collation(db, "ZVDATE", SQLITE_UTF8, nullptr, DateCollation);
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  if (rc == SQLITE_OK) rc = sqlite3_create_function(db, "zv_left", 2, flags, nullptr, LeftFunction, nullptr, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_create_function(db, "zv_right", 2, flags, nullptr, RightFunction, nullptr, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_create_function(db, "zv_format", -1, flags, nullptr, FormatFunction, nullptr, nullptr);
  return rc;
}

}  // namespace textdb
