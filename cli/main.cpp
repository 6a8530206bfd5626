// zorvath-cli: every reading and calendar operation on the command line.
#include <cstdio>
#include <exception>
#include <iostream>

#include "cli/command.h"
#include "platform/gbk.h"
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

void Out(const std::string& gbkLine) {
  std::string utf8 = gbk::ToUtf8(gbkLine);
  utf8 += '\n';
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void Err(const std::string& gbkLine) {
  std::string utf8 = gbk::ToUtf8(gbkLine);
  utf8 += '\n';
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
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

void PrintOverview() {
  std::printf("usage: zorvath-cli COMMAND [ARGS]   (zorvath-cli COMMAND --help for details)\n\ncommands:\n");
  for (const auto& [name, cmd] : cli::Commands()) {
    std::string line = "  " + name;
    if (line.size() < 16) line.resize(16, ' ');
    cli::Out(line + cmd.summary);
  }
}

}  // namespace

int main(int argc, char** argv) {
  static char stdoutBuffer[1 << 16];
  std::setvbuf(stdout, stdoutBuffer, _IOFBF, sizeof stdoutBuffer);
  StderrNotifier notifier;
  const textdb::ScopedNotifier notices(&notifier);

  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    PrintOverview();
    return argc < 2 ? 2 : 0;
  }
  auto it = cli::Commands().find(argv[1]);
  if (it == cli::Commands().end()) {
    std::fprintf(stderr, "zorvath-cli: unknown command '%s' (see zorvath-cli --help)\n", argv[1]);
    return 2;
  }
  std::vector<std::string> words;
  for (int i = 2; i < argc; ++i) {
    std::string w = argv[i];
    if (w == "--help" || w == "-h") {
      cli::Out(it->second.usage);
      return 0;
    }
    words.push_back(gbk::FromUtf8(w));
  }
  try {
    int rc = it->second.run(cli::Args(std::move(words)));
    std::fflush(stdout);
    return rc;
  } catch (const textdb::SilentAbort&) {
    // A silent stop ends the command without a message; what it printed stays.
    std::fflush(stdout);
    return 1;
  } catch (const cli::UsageError& e) {
    std::fflush(stdout);
    cli::Err("zorvath-cli " + it->first + ": " + e.message);
    return 2;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    cli::Err(std::string("zorvath-cli ") + it->first + ": " + e.what());
    return 1;
  }
}
