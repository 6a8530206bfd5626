// zorvath-cli star-topic KIND: one constellation topic page of a birth.
#include <string>
#include <vector>

#include "cli/birth_options.h"
#include "cli/star_pages.h"
#include "constellation/star_report.h"
#include "constellation/topics.h"

namespace {

// The topic numbers and their captions.
std::vector<std::string> TopicWords() {
  // The numbers come first, then the captions, both in kTopicKinds order, so KIND accepts either
  // form.
  std::vector<std::string> words;
  for (int kind : constellation::kTopicKinds) words.push_back(std::to_string(kind));
  for (int kind : constellation::kTopicKinds) words.push_back(constellation::TopicCaption(kind));
  return words;
}

int KindOf(const std::string& word) {
  const int kind = constellation::TopicKindOfCaption(word);
  // A caption is looked up first. Otherwise the word is one of the listed numbers and its first
  // digit gives the kind: "3" gives 3, and the caption "身体保健" gives its own kind.
  return kind >= 0 ? kind : word[0] - '0';
}

int RunTopic(const cli::Args& args) {
  const int kind = KindOf(args.Text("KIND"));
  // The JSON names the topic by its caption even when a number was typed.
  return cli::WriteStarPage(args, cli::Json::Object().Set("topic", constellation::TopicCaption(kind)),
                            [kind](birth::BirthRecord& record, birth::MemoryPane& pane) {
                              // The lambda captures kind by value and writes that one topic into
                              // the pane WriteStarPage provides.
                              return constellation::RunTopicCommand(kind, record, pane);
                            });
}

const cli::Registrar starTopic({
    .name = "star-topic",
    .summary = "一个生辰的星座专题",
    .description = std::string("专题为编号或名称：0 情商解析，1 星座实力，2 星座名人，3 身体保健，4 五大建议，6 星座缺陷。\n") +
                   cli::kStarBirthText,
    .positionals = {cli::ChoiceParam("KIND", TopicWords(), "专题的编号或名称").Named("专题").Required()},
    .options = cli::BirthParams(),
    .run = RunTopic,
});

}  // namespace
