// The command-line tool's commands.  Each subsystem adds a cmd_*.cpp file
// that registers its commands with a static CliRegistrar.  Arguments arrive
// as GBK (converted from the terminal's encoding, UTF-8 or GBK); output
// lines are GBK and are written in the terminal's encoding.
//
// Exit codes: 0 success; 1 the reading failed or is incomplete (a message
// on standard error); 2 usage error; 3 damaged installation.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Options of the form --name value (or --name=value) and positional words.
class Args {
 public:
  Args(std::vector<std::string> words);  // words after the command name, GBK
  const std::vector<std::string>& Positional() const { return positional_; }
  std::optional<std::string> Option(const std::string& name) const;
  std::string Option(const std::string& name, const std::string& fallback) const;
  bool Flag(const std::string& name) const;  // --name given without a value
  // Names of options not in `known`; commands report them as errors.
  std::vector<std::string> Unknown(const std::vector<std::string>& known) const;

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> options_;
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

// Output: one GBK line, written in the terminal's encoding with a newline.
void Out(const std::string& gbkLine);
// An error message (GBK) on standard error; control characters other than
// line breaks and TABs are escaped.
void Err(const std::string& gbkLine);

// Collects output lines and writes them in large blocks, so that printing a
// range of many days does not pay the text conversion once per line.
class BlockWriter {
 public:
  ~BlockWriter() { Flush(); }
  void Line(const std::string& gbkLine);
  void Flush();

 private:
  std::string block_;
};

// Thrown by a command for bad usage: message on stderr, exit code 2.
struct UsageError {
  std::string message;  // GBK
};

// Thrown by a reading that stopped before its end, after the lines it wrote
// are printed: a note on stderr says why, exit code 1.
struct Incomplete {
  std::string reason;  // GBK
};

struct Command {
  std::string name;
  std::string summary;  // one line, UTF-8 source text compiled as GBK
  std::string usage;    // full help text
  std::function<int(const Args&)> run;  // returns the exit code
  // False for a command that reads neither a database nor a rule file: it
  // runs without the installation check.
  bool readsData = true;
};

class Registrar {
 public:
  explicit Registrar(Command command);
};

const std::map<std::string, Command>& Commands();

}  // namespace cli
