// zorvath-cli: every reading and calendar operation on the command line.
#include <cctype>
#include <cstdio>
#include <exception>
#include <optional>

#include "cli/command.h"
#include "platform/gbk.h"
#include "textdb/installation.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"

namespace cli {

namespace {
std::map<std::string, Command>& Registry() {
  static std::map<std::string, Command> commands;
  return commands;
}

bool IsOptionWord(const std::string& w) { return w.size() > 2 && w[0] == '-' && w[1] == '-'; }
}  // namespace

Registrar::Registrar(Command command) { Registry()[command.name] = std::move(command); }

const std::map<std::string, Command>& Commands() { return Registry(); }

Args::Args(std::vector<std::string> words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "--") {
      positional_.insert(positional_.end(), words.begin() + static_cast<long>(i) + 1, words.end());
      break;
    }
    if (IsOptionWord(w)) {
      std::string name = w.substr(2);
      std::size_t eq = name.find('=');
      if (eq != std::string::npos) {
        options_[name.substr(0, eq)] = name.substr(eq + 1);
      } else if (i + 1 < words.size() && !IsOptionWord(words[i + 1])) {
        options_[name] = words[++i];
      } else {
        options_[name] = "";
      }
    } else {
      positional_.push_back(w);
    }
  }
}

std::optional<std::string> Args::Option(const std::string& name) const {
  auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

std::string Args::Option(const std::string& name, const std::string& fallback) const {
  auto v = Option(name);
  return v ? *v : fallback;
}

bool Args::Flag(const std::string& name) const { return options_.count(name) != 0; }

std::vector<std::string> Args::Unknown(const std::vector<std::string>& known) const {
  std::vector<std::string> out;
  for (const auto& [name, value] : options_) {
    bool found = false;
    for (const auto& k : known) found = found || k == name;
    if (!found) out.push_back(name);
  }
  return out;
}

void BlockWriter::Line(const std::string& gbkLine) {
  constexpr std::size_t kBlockBytes = 1 << 16;
  if (!block_.empty()) block_ += '\n';
  block_ += gbkLine;
  if (block_.size() >= kBlockBytes) Flush();
}

void BlockWriter::Flush() {
  if (block_.empty()) return;
  Out(block_);
  block_.clear();
}

}  // namespace cli

namespace {

// Notices of the command-line tool go to standard error.
class StderrNotifier : public textdb::Notifier {
 public:
  void Show(const std::string& text) override { cli::Err(text); }
};

constexpr const char* kOverviewEnd =
    "\n"
    "options of every command:\n"
    "  --encoding gbk|utf-8   the encoding of the arguments and of the output\n"
    "                         (default: the locale's, UTF-8 unless it names GBK)\n"
    "  --help                 the command's own usage\n"
    "\n"
    "exit codes:\n"
    "  0  success\n"
    "  1  the reading failed or is incomplete (a message on standard error)\n"
    "  2  usage error\n"
    "  3  damaged installation: a database or rule file beside the program is\n"
    "     missing or damaged (checked before any reading)";

void PrintOverview() {
  cli::Out("usage: zorvath-cli COMMAND [ARGS]   (zorvath-cli COMMAND --help for details)\n\ncommands:");
  for (const auto& [name, cmd] : cli::Commands()) {
    std::string line = "  " + name;
    if (line.size() < 16) line.resize(16, ' ');
    cli::Out(line + cmd.summary);
  }
  cli::Out(kOverviewEnd);
}

// Takes --encoding out of the words after the program's name (before a
// "--" that ends the options) and sets the terminal's encoding from it.
void TakeEncoding(std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "--") return;
    std::optional<std::string> value;
    std::size_t taken = 1;
    if (w.rfind("--encoding=", 0) == 0) {
      value = w.substr(11);
    } else if (w == "--encoding") {
      if (i + 1 < words.size()) value = words[i + 1], taken = 2;
      else value = "";
    } else {
      continue;
    }
    std::string key;
    for (char c : *value) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "gbk") {
      cli::SetTerminalEncoding(cli::Encoding::Gbk);
    } else if (key == "utf-8" || key == "utf8") {
      cli::SetTerminalEncoding(cli::Encoding::Utf8);
    } else {
      throw cli::UsageError{"--encoding takes gbk or utf-8"};
    }
    words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(i + taken));
    --i;
  }
}

// The note after a reading that stopped before its end: one line.
void NoteIncomplete(const std::string& command, std::string reason) {
  for (char& c : reason)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  reason = gbk::Trim(reason);
  if (reason.empty()) reason = "数据查询失败";
  cli::Err("zorvath-cli " + command + ": 报告不完整，已在中途停止：" + cli::Shown(reason));
}

int Run(int argc, char** argv) {
  std::vector<std::string> raw(argv + 1, argv + argc);
  try {
    TakeEncoding(raw);
  } catch (const cli::UsageError& e) {
    cli::Err("zorvath-cli: " + e.message);
    return 2;
  }
  if (raw.empty() || raw[0] == "--help" || raw[0] == "-h") {
    PrintOverview();
    return raw.empty() ? 2 : 0;
  }
  auto it = cli::Commands().find(raw[0]);
  if (it == cli::Commands().end()) {
    std::string name;
    try {
      name = cli::ReadArgument(raw[0], true, "the command");
    } catch (const cli::UsageError&) {
      name = gbk::FromUtf8(raw[0]);
    }
    cli::Err("zorvath-cli: unknown command '" + cli::Shown(name) + "' (see zorvath-cli --help)");
    return 2;
  }
  const cli::Command& command = it->second;
  std::vector<std::string> words;
  for (std::size_t i = 1; i < raw.size(); ++i) {
    if (raw[i] == "--help" || raw[i] == "-h") {
      cli::Out(command.usage);
      return 0;
    }
  }
  try {
    // A statement of the sql command may span lines.
    const bool controls = command.name == "sql";
    for (std::size_t i = 1; i < raw.size(); ++i)
      words.push_back(cli::ReadArgument(raw[i], controls, "argument " + std::to_string(i)));
  } catch (const cli::UsageError& e) {
    cli::Err("zorvath-cli " + command.name + ": " + e.message);
    return 2;
  }
  if (command.readsData) {
    const std::vector<textdb::InstallationProblem> problems = textdb::CheckInstallation();
    if (!problems.empty()) {
      cli::Err("zorvath-cli: " + textdb::InstallationMessage(problems));
      return 3;
    }
  }
  try {
    int rc = command.run(cli::Args(std::move(words)));
    std::fflush(stdout);
    return rc;
  } catch (const textdb::SilentAbort& e) {
    // A silent stop ends the reading; what it printed stays, and a note
    // says that it is incomplete.
    std::fflush(stdout);
    NoteIncomplete(command.name, e.Cause());
    return 1;
  } catch (const cli::Incomplete& e) {
    std::fflush(stdout);
    NoteIncomplete(command.name, e.reason);
    return 1;
  } catch (const cli::UsageError& e) {
    std::fflush(stdout);
    cli::Err("zorvath-cli " + command.name + ": " + e.message);
    return 2;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    cli::Err(std::string("zorvath-cli ") + command.name + ": " + e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  static char stdoutBuffer[1 << 16];
  std::setvbuf(stdout, stdoutBuffer, _IOFBF, sizeof stdoutBuffer);
  StderrNotifier notifier;
  const textdb::ScopedNotifier notices(&notifier);
  return Run(argc, argv);
}
