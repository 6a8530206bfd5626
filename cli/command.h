// The command-line tool's commands.  Each subsystem adds a cmd_*.cpp file
// that registers its commands with a static CliRegistrar.  Arguments arrive
// as GBK (converted from the terminal's UTF-8); output lines are GBK and are
// written as UTF-8.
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

// Output: one GBK line, written as UTF-8 with a newline.
void Out(const std::string& gbkLine);
// An error message (GBK) on standard error.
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

struct Command {
  std::string name;
  std::string summary;  // one line, UTF-8 source text compiled as GBK
  std::string usage;    // full help text
  std::function<int(const Args&)> run;  // returns the exit code
};

class Registrar {
 public:
  explicit Registrar(Command command);
};

const std::map<std::string, Command>& Commands();

}  // namespace cli
