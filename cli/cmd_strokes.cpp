// zorvath-cli strokes TEXT: the stroke count of each character.
#include "cli/command.h"
#include "cli/json.h"
#include "names/numerology.h"
#include "platform/gbk.h"

namespace {

int RunStrokes(const cli::Args& args) {
  const std::string& text = args.Text("TEXT");
  cli::Json characters = cli::Json::Array();
  // The walk steps by GBK character length, so a double-byte character is counted as one.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = gbk::CharLength(text, i);
    // Each step takes one whole character as c, whether one or two bytes long.
    const std::string c = text.substr(i, len);
    const int count = names::StrokeCount(c);
    // JSON output gathers every entry and writes one document at the end. Plain output writes each
    // line as it goes.
    if (args.Json()) characters.Add(cli::Json::Object().Set("character", c).Set("strokes", count));
    else cli::Out(c + "\t" + std::to_string(count));
    i += len;
  }
  // Plain output has already been written inside the loop, so only JSON is written here.
  if (args.Json()) cli::OutJson(cli::Json::Object().Set("text", text).Set("characters", characters));
  return 0;
}

const cli::Registrar strokes({
    .name = "strokes",
    .summary = "每个字的笔画数",
    .description = "每个字一行：字<TAB>笔画数（笔画表里没有的字为 0）。",
    .positionals = {cli::GbkParam("TEXT", "文字", 0, "要数笔画的文字").Required().NotBlank()},
    .run = RunStrokes,
});

}  // namespace
