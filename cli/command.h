// The command-line tool's commands.  Each cmd_<name>.cpp file declares the
// command <name>: its positional arguments and options with their types
// and help text, and the function that runs it.  One parser (parser.cpp)
// reads every command line against the declarations before the command
// runs, so a command gets only values of the declared types; the help, the
// manual page's option list and the bash completion are written from the
// same declarations.
//
// Arguments arrive as GBK (converted from the terminal's encoding, UTF-8 or
// GBK); output lines are GBK and are written in the terminal's encoding.
// Every message is Chinese and starts "zorvath-cli <command>:".
//
// Exit codes: 0 success; 1 the reading failed or is incomplete, or the
// output could not be written (a message on standard error); 2 what the user
// typed is wrong (unknown option, missing or ill-formed value, a date that
// does not exist or that the tables do not cover); 3 damaged installation.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"

namespace cli {

// The type of a declared value.
enum class Kind {
  Text,     // any text (a file name, a statement, a code the command reads)
  Gbk,      // Chinese text of at most `maxBytes` GBK bytes (0: any length)
  Integer,  // a whole decimal number within [min, max]
  Date,     // an existing day Y-M-D, within [minDay, maxDay] when they are set
  Choice,   // one of `choices`
  Flag,     // an option without a value
};

// A positional argument or an option (`name` without the leading "--").
struct Param {
  std::string name;
  Kind kind = Kind::Text;
  std::string value;  // the name of the value in the help: 日期, 姓, 秒数
  std::string help;   // one line of Chinese
  long long min = 0, max = 0;
  std::optional<platform::DateValue> minDay, maxDay;
  int minYear = 0, maxYear = 0;  // of a date, when not 0
  std::string rangeText;  // how the help and a message name the date range
  std::vector<std::string> choices;
  int maxBytes = 0;
  bool required = false;
  bool many = false;   // a positional that takes every remaining word
  bool nonBlank = false;  // empty or only blanks is refused
  std::string fallback;  // the value when not given ("" for none)

  Param Required() const;
  Param Optional() const;
  Param Many() const;
  Param NotBlank() const;
  Param Default(std::string text) const;
  Param Named(std::string valueName) const;  // another name for the value
};

// Declarations, for the commands' tables.
Param TextParam(std::string name, std::string value, std::string help);
Param GbkParam(std::string name, std::string value, int maxBytes, std::string help);
Param IntParam(std::string name, std::string value, long long min, long long max, std::string help);
Param DateParam(std::string name, std::string value, std::string help);
Param ChoiceParam(std::string name, std::vector<std::string> choices, std::string help);
Param FlagParam(std::string name, std::string help);
// A date of a range of days, [first, last], or of the years [first, last];
// `rangeText` names it.
Param DateWithin(Param date, platform::DateValue first, platform::DateValue last, std::string rangeText);
Param DateOfYears(Param date, int first, int last, std::string rangeText);

struct Command;

// A command line read against the declarations: every value has its
// declared type.  Positional arguments are looked up by their names too.
class Args {
 public:
  // Given on the command line (an option, or a positional argument).
  bool Has(const std::string& name) const;
  // The text of a value, or the declared default.
  const std::string& Text(const std::string& name) const;
  long long Int(const std::string& name) const;
  platform::DateValue Date(const std::string& name) const;
  // The words of a `many` positional.
  const std::vector<std::string>& Words(const std::string& name) const;
  // The value when given, else nothing.
  std::optional<std::string> Option(const std::string& name) const;
  // --json: the result as one JSON document instead of report lines.
  bool Json() const { return json_; }

 private:
  friend Args ParseArgs(const Command&, const std::vector<std::string>&);
  std::map<std::string, std::string> values_;
  std::map<std::string, std::vector<std::string>> words_;
  std::map<std::string, const Param*> params_;
  bool json_ = false;
};

// The encoding of the terminal: of the arguments and of the output.  UTF-8
// unless the locale of the environment names a GBK code set; --encoding
// gbk|utf-8 chooses it for one run.
enum class Encoding { Utf8, Gbk };
Encoding TerminalEncoding();
void SetTerminalEncoding(Encoding encoding);
// The encoding the environment's locale (LC_ALL, LC_CTYPE, LANG) names.
Encoding EnvironmentEncoding();

// One argument as the terminal gave it, as GBK.  Text the program cannot
// hold (bytes that are not text of the terminal's encoding, a character
// GBK lacks) and control characters, unless `controls` allows them, are a
// UsageError naming the character.  `which` names the argument.
std::string ReadArgument(const std::string& raw, bool controls, const std::string& which);

// A value as a message shows it: control characters escaped (\t, \n,
// \x1b ...), bytes that are no GBK character as \xNN, and at most 60
// characters, cut between whole characters and followed by "…".
std::string Shown(const std::string& gbkValue);
// The same in Chinese quotation marks: “value”.
std::string Quoted(const std::string& gbkValue);

// Output: one GBK line, written in the terminal's encoding with a newline.
// A write that fails throws WriteFailed.
void Out(const std::string& gbkLine);
// Text already in its final bytes (a JSON document in UTF-8), as it is.
void OutRaw(const std::string& bytes);
// An error message (GBK) on standard error; control characters other than
// line breaks and TABs are escaped.
void Err(const std::string& gbkLine);
// The same as a message of the running command: "zorvath-cli <command>: ".
void Complain(const std::string& gbkMessage);
// Writes what standard output still holds; WriteFailed when it cannot.
void FlushOut();

// Collects output lines and writes them in large blocks, so that printing a
// range of many days does not pay the text conversion once per line.
class BlockWriter {
 public:
  ~BlockWriter();
  void Line(const std::string& gbkLine);
  void Flush();

 private:
  std::string block_;
};

// Thrown for bad usage: message on stderr, exit code 2.
struct UsageError {
  std::string message;  // GBK
};

// Thrown by a reading that stopped before its end, after the lines it wrote
// are printed: a note on stderr says why, exit code 1.
struct Incomplete {
  std::string reason;  // GBK
};

// Thrown when standard output or a file cannot be written: exit code 1.
struct WriteFailed {
  std::string message;  // GBK
};

struct Command {
  std::string name{};
  std::string summary{};      // one line of Chinese
  std::string description{};  // the help's text below the usage line
  std::vector<Param> positionals{};
  std::vector<Param> options{};
  std::function<int(const Args&)> run{};  // returns the exit code
  // False for a command that reads neither a database nor a rule file: it
  // runs without the installation check.
  bool readsData = true;
  // Checks between the values that the single declarations cannot state
  // (one of three options, a range's end after its start); throws
  // UsageError.  Runs after the parser, before the installation check.
  std::function<void(const Args&)> check{};
};

class Registrar {
 public:
  explicit Registrar(Command command);
};

const std::map<std::string, Command>& Commands();

// The name of the command that runs, for the messages.
const std::string& RunningCommand();
void SetRunning(const std::string& name);

// Reads the words after the command's name (GBK) against its declarations;
// UsageError for anything else.  --json is taken here; --help and
// --encoding are taken before.
Args ParseArgs(const Command& command, const std::vector<std::string>& words);

// The help of a command, written from its declarations (GBK).
std::string HelpOf(const Command& command);
// The help of the whole tool.
std::string Overview();
// The bash completion script of every command and its options.
std::string BashCompletion();
// The options of every command as the manual page's roff text (UTF-8).
std::string ManPageCommands();

}  // namespace cli
