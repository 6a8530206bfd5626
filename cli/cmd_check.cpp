// zorvath-cli check: the state of every file of the installation, the
// databases' digests included, which a reading's own quick check leaves out.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/json.h"
#include "textdb/installation.h"

namespace {

// What is wrong with one file: its own problems, or those of the folder it
// lies in ("shensha" for a rule file).
std::vector<std::string> ReasonsFor(const std::string& file, const std::vector<textdb::InstallationProblem>& problems) {
  std::vector<std::string> own, folder;
  const std::size_t slash = file.find('/');
  for (const textdb::InstallationProblem& p : problems) {
    if (p.file == file) own.push_back(p.reason);
    else if (slash != std::string::npos && p.file == file.substr(0, slash)) folder.push_back(p.file + "：" + p.reason);
  }
  return own.empty() ? folder : own;
}

int RunCheck(const cli::Args& args) {
  const std::vector<textdb::InstallationProblem> problems =
      textdb::CheckInstallation(std::string(), textdb::CheckDepth::Thorough);
  cli::Json files = cli::Json::Array();
  for (const std::string& file : textdb::InstallationFiles()) {
    const std::vector<std::string> reasons = ReasonsFor(file, problems);
    std::string state;
    for (const std::string& r : reasons) state += (state.empty() ? "" : "；") + r;
    if (state.empty()) state = "完好";
    if (args.Json())
      files.Add(cli::Json::Object().Set("file", file).Set("intact", reasons.empty()).Set("state", state));
    else
      cli::Out(file + "\t" + state);
  }
  if (args.Json()) cli::OutJson(cli::Json::Object().Set("intact", problems.empty()).Set("files", files));
  if (problems.empty()) return 0;
  cli::Complain(textdb::InstallationMessage(problems));
  return 3;
}

const cli::Registrar check({
    .name = "check",
    .summary = "检查安装：四个资料库、神煞规则文件与安装清单是否完好",
    .description = "每个文件一行：文件名<TAB>状态（完好，或哪里不对）。资料库与规则文件的内容逐一与安装清单\n"
                   "manifest.sha256 记下的 SHA-256 对照。都完好时退出码为 0，有文件缺失或损坏时为 3。",
    .run = RunCheck,
    // The check itself is what the command runs.
    .readsData = false,
});

}  // namespace
