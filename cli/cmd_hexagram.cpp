// zorvath-cli hexagram: the coin hexagram by id, by code or cast.
#include <optional>
#include <random>

#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"
#include "divination/hexagram.h"
#include "platform/system.h"

namespace {

// Registered as the check: exactly one of --id, --code and --cast, --seed only beside --cast, and
// a given --code must be kCoins characters of '0' and '1'.
void CheckWays(const cli::Args& args) {
  const int ways = args.Has("id") + args.Has("code") + args.Has("cast");
  if (ways != 1) throw cli::UsageError{"--id、--code 与 --cast 须给且只给一个"};
  if (args.Has("seed") && !args.Has("cast")) throw cli::UsageError{"--seed 只能与 --cast 一起用"};
  const std::string& code = args.Text("code");
  if (args.Has("code") && (code.size() != divination::kCoins || code.find_first_not_of("01") != std::string::npos))
    throw cli::UsageError{"--code 须为六个字符，每个是 0（正面）或 1（反面），不是" + cli::Quoted(code)};
}

int RunHexagram(const cli::Args& args) {
  divination::HexagramDialog dialog;
  std::string asked;  // what was not found
  if (args.Has("id")) {
    // The IntParam declares 0 to 63 for --id, so the cast to int keeps the value; an id without a
    // row leaves the code empty.
    dialog.ShowGuaByID(static_cast<int>(args.Int("id")));
    asked = "编号为 " + args.Text("id") + " 的卦";
  } else if (args.Has("code")) {
    dialog.ShowGuaByCode(args.Text("code"));
    asked = "卦码为 " + args.Text("code") + " 的卦";
  } else {
    // The automatic cast; --seed fixes its draw.
    std::mt19937 rng;
    // rng is declared before seeded so it outlives the lambda that holds it by reference; that
    // lambda returns a uniform draw in 0..n-1, and seeded lives to the end of this block, so it
    // spans the ViewCast call.
    std::optional<platform::ScopedDraws> seeded;
    if (args.Has("seed")) {
      // The declared range 0..4294967295 fits std::uint32_t exactly, so the cast never changes the
      // seed.
      rng.seed(static_cast<std::uint32_t>(args.Int("seed")));
      seeded.emplace([&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); });
    }
    dialog.ViewCast();
    asked = "这次抽到的卦";
  }
  if (dialog.code.empty()) {
    cli::Complain("卦表 64gua 中没有" + asked);
    return 1;
  }
  // The memo is split once and used by both the JSON "lines" array and the text output.
  const std::vector<std::string> lines = cli::SplitLines(dialog.memo);
  if (args.Json()) {
    cli::OutJson(cli::Json::Object()
                     .Set("code", dialog.code)
                     .Set("title", dialog.brief)
                     .Set("lines", cli::Json::Strings(lines)));
    return 0;
  }
  cli::Out(dialog.code);
  cli::Out(dialog.brief);
  for (const std::string& line : lines) cli::Out(line);
  return 0;
}

const cli::Registrar hexagram({
    .name = "hexagram",
    .summary = "金钱卦：按编号、按卦码或随机起卦",
    .description = "写出金钱卦窗口的一卦：六个字符的卦码（第一枚铜钱在前，0 正面，1 反面）、卦名，\n"
                   "然后是解说的各行。--id、--code、--cast 三者选一。卦表里没有这一卦时退出码为 1。",
    .options = {cli::IntParam("id", "编号", 0, 63, "按编号取卦，如自动起卦所示"),
                cli::TextParam("code", "卦码", "按六枚铜钱的卦码取卦，如 000000"),
                cli::FlagParam("cast", "自动起卦：随机取一卦"),
                cli::IntParam("seed", "数", 0, 4294967295LL, "与 --cast 一起用，固定随机数")},
    .run = RunHexagram,
    .check = CheckWays,
});

}  // namespace
