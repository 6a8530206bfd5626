// zorvath-cli: every reading and calendar operation on the command line.
#include <cctype>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>

#include "cli/command.h"
#include "platform/ascii.h"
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

std::string& Running() {
  static std::string name;
  return name;
}
}  // namespace

Registrar::Registrar(Command command) { Registry()[command.name] = std::move(command); }

const std::map<std::string, Command>& Commands() { return Registry(); }

const std::string& RunningCommand() { return Running(); }

void SetRunning(const std::string& name) { Running() = name; }

BlockWriter::~BlockWriter() {
  // A failed write leaves standard output in error, which the end of the
  // run reports.
  try {
    Flush();
  } catch (const WriteFailed&) {
  }
}

void BlockWriter::Line(const std::string& gbkLine) {
  constexpr std::size_t kBlockBytes = 1 << 16;
  if (!block_.empty()) block_ += '\n';
  block_ += gbkLine;
  if (block_.size() >= kBlockBytes) Flush();
}

void BlockWriter::Flush() {
  if (block_.empty()) return;
  std::string block;
  block.swap(block_);
  Out(block);
}

}  // namespace cli

namespace {

// The notices of a reading (a failed input check, a missing entry) go to
// standard error as messages of the command.
class StderrNotifier : public textdb::Notifier {
 public:
  void Show(const std::string& text) override { cli::Complain(text); }
};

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
    const std::string key = platform::AsciiLower(*value);
    if (key == "gbk") {
      cli::SetTerminalEncoding(cli::Encoding::Gbk);
    } else if (key == "utf-8" || key == "utf8") {
      cli::SetTerminalEncoding(cli::Encoding::Utf8);
    } else {
      throw cli::UsageError{"--encoding 只能是 gbk 或 utf-8"};
    }
    words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(i + taken));
    --i;
  }
}

// The note after a reading that stopped before its end: one line.
void NoteIncomplete(std::string reason) {
  for (char& c : reason)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  reason = gbk::Trim(reason);
  if (reason.empty()) reason = "数据查询失败";
  cli::Complain("报告不完整，已在中途停止：" + cli::Shown(reason));
}

bool IsHelp(const std::string& word) { return word == "--help" || word == "-h"; }

// The run of one command line; the exit code.
int Dispatch(std::vector<std::string> raw) {
  if (raw.empty()) throw cli::UsageError{"缺少命令。用法：zorvath-cli 命令 [参数] [选项]（zorvath-cli --help 列出全部命令）"};
  if (IsHelp(raw[0])) {
    cli::Out(cli::Overview());
    return 0;
  }
  // What the build writes from the declarations.
  if (raw[0] == "--bash-completion" && raw.size() == 1) {
    cli::OutRaw(cli::BashCompletion());
    return 0;
  }
  if (raw[0] == "--man-commands" && raw.size() == 1) {
    cli::OutRaw(cli::ManPageCommands());
    return 0;
  }
  auto it = cli::Commands().find(raw[0]);
  if (it == cli::Commands().end()) {
    std::string name;
    try {
      name = cli::ReadArgument(raw[0], true, "命令");
    } catch (const cli::UsageError&) {
      name = gbk::FromUtf8(raw[0]);
    }
    throw cli::UsageError{"没有命令" + cli::Quoted(name) + "（zorvath-cli --help 列出全部命令）"};
  }
  const cli::Command& command = it->second;
  cli::SetRunning(command.name);
  for (std::size_t i = 1; i < raw.size() && raw[i] != "--"; ++i) {
    if (IsHelp(raw[i])) {
      cli::Out(cli::HelpOf(command));
      return 0;
    }
  }
  std::vector<std::string> words;
  // A statement of the sql command may span lines.
  const bool controls = command.name == "sql";
  for (std::size_t i = 1; i < raw.size(); ++i)
    words.push_back(cli::ReadArgument(raw[i], controls, "第 " + std::to_string(i) + " 个参数"));
  const cli::Args args = cli::ParseArgs(command, words);
  if (command.readsData) {
    const std::vector<textdb::InstallationProblem> problems = textdb::CheckInstallation();
    if (!problems.empty()) {
      cli::Complain(textdb::InstallationMessage(problems));
      return 3;
    }
  }
  return command.run(args);
}

int Run(int argc, char** argv) {
  std::vector<std::string> raw(argv + 1, argv + argc);
  // The messages name the command from the start, also a refused --encoding.
  for (const std::string& word : raw) {
    if (word.rfind("--", 0) == 0) continue;
    if (cli::Commands().count(word)) cli::SetRunning(word);
    break;
  }
  int rc = 0;
  try {
    TakeEncoding(raw);
    rc = Dispatch(std::move(raw));
  } catch (const cli::UsageError& e) {
    rc = 2;
    cli::Complain(e.message);
  } catch (const textdb::SilentAbort& e) {
    // A silent stop ends the reading; what it printed stays, and a note
    // says that it is incomplete.
    rc = 1;
    NoteIncomplete(e.Cause());
  } catch (const cli::Incomplete& e) {
    rc = 1;
    NoteIncomplete(e.reason);
  } catch (const cli::WriteFailed& e) {
    cli::Complain(e.message);
    return 1;
  } catch (const std::exception& e) {
    rc = 1;
    cli::Complain(e.what());
  }
  // Whatever the outcome, what was written reaches standard output whole,
  // or the run fails.
  try {
    cli::FlushOut();
  } catch (const cli::WriteFailed& e) {
    cli::Complain(e.message);
    return 1;
  }
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  // Output past a file-size limit (ulimit -f) is a failed write with a
  // message and exit code 1, like a full disk, not the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
  static char stdoutBuffer[1 << 16];
  std::setvbuf(stdout, stdoutBuffer, _IOFBF, sizeof stdoutBuffer);
  StderrNotifier notifier;
  const textdb::ScopedNotifier notices(&notifier);
  return Run(argc, argv);
}
