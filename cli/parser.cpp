// The one parser of the command line, and what is written from the
// declarations: the help, the bash completion and the manual page's option
// list.
#include <charconv>
#include <set>

#include "cli/command.h"
#include "platform/gbk.h"

namespace cli {

// ---- declarations ---------------------------------------------------------

Param Param::Required() const {
  // Each modifier returns a changed copy and leaves the original as it was, so declarations chain,
  // as in GbkParam(...).Required().
  Param p = *this;
  p.required = true;
  return p;
}

Param Param::Optional() const {
  Param p = *this;
  p.required = false;
  return p;
}

Param Param::Many() const {
  Param p = *this;
  p.many = true;
  return p;
}

Param Param::NotBlank() const {
  Param p = *this;
  p.nonBlank = true;
  return p;
}

Param Param::Default(std::string text) const {
  Param p = *this;
  p.fallback = std::move(text);
  return p;
}

Param Param::Named(std::string valueName) const {
  Param p = *this;
  p.value = std::move(valueName);
  return p;
}

namespace {
// Only the four common fields are set. Every other field keeps its default: zero bounds, not
// required, not many, and no fallback.
Param Make(std::string name, Kind kind, std::string value, std::string help) {
  Param p;
  p.name = std::move(name);
  p.kind = kind;
  p.value = std::move(value);
  p.help = std::move(help);
  return p;
}
}  // namespace

Param TextParam(std::string name, std::string value, std::string help) {
  return Make(std::move(name), Kind::Text, std::move(value), std::move(help));
}

Param GbkParam(std::string name, std::string value, int maxBytes, std::string help) {
  Param p = Make(std::move(name), Kind::Gbk, std::move(value), std::move(help));
  // maxBytes counts GBK bytes, so 6 allows three double-byte characters; 0 leaves the length
  // unchecked in Checked.
  p.maxBytes = maxBytes;
  return p;
}

Param IntParam(std::string name, std::string value, long long min, long long max, std::string help) {
  Param p = Make(std::move(name), Kind::Integer, std::move(value), std::move(help));
  // Both bounds are inclusive: Checked refuses only values below min or above max.
  p.min = min;
  p.max = max;
  return p;
}

Param DateParam(std::string name, std::string value, std::string help) {
  return Make(std::move(name), Kind::Date, std::move(value), std::move(help));
}

namespace {
// The choices as a value's name: "男|女".
std::string Alternatives(const std::vector<std::string>& choices) {
  std::string value;
  // {"男", "女"} gives "男|女"; an empty list gives "".
  for (const std::string& c : choices) value += (value.empty() ? "" : "|") + c;
  return value;
}
}  // namespace

Param ChoiceParam(std::string name, std::vector<std::string> choices, std::string help) {
  // The value name is built before the choices are moved into the Param, because the move leaves
  // the argument empty.
  const std::string value = Alternatives(choices);
  Param p = Make(std::move(name), Kind::Choice, value, std::move(help));
  p.choices = std::move(choices);
  return p;
}

Param FlagParam(std::string name, std::string help) {
  // A flag has an empty value name, so OptionHead writes it as the bare "--name".
  return Make(std::move(name), Kind::Flag, "", std::move(help));
}

// DateWithin and DateOfYears take the Param by value and return it with the range set, so each
// wraps a DateParam call. Both set rangeText, which the help tail and the out-of-range message
// show.
Param DateWithin(Param date, platform::DateValue first, platform::DateValue last, std::string rangeText) {
  date.minDay = first;
  date.maxDay = last;
  date.rangeText = std::move(rangeText);
  return date;
}

Param DateOfYears(Param date, int first, int last, std::string rangeText) {
  // Checked tests the years only when minYear is not 0, and then it uses maxYear as well, so both
  // bounds go together.
  date.minYear = first;
  date.maxYear = last;
  date.rangeText = std::move(rangeText);
  return date;
}

// ---- the parsed values ----------------------------------------------------

bool Args::Has(const std::string& name) const { return values_.count(name) != 0 || words_.count(name) != 0; }

const std::string& Args::Text(const std::string& name) const {
  // A value given on the command line wins; otherwise the declared fallback is used. An undeclared
  // name gets a static empty string, so the returned reference always stays valid.
  if (auto it = values_.find(name); it != values_.end()) return it->second;
  if (auto it = params_.find(name); it != params_.end()) return it->second->fallback;
  static const std::string none;
  return none;
}

long long Args::Int(const std::string& name) const {
  const std::string& text = Text(name);
  long long value = 0;
  // The parser has already checked the text as an integer. An empty text, from a value not given
  // and no fallback, leaves value at 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

platform::DateValue Args::Date(const std::string& name) const {
  // A text that does not parse, such as an omitted date with no default, gives day 0.
  return platform::ParseDate(Text(name)).value_or(0);
}

const std::vector<std::string>& Args::Words(const std::string& name) const {
  static const std::vector<std::string> none;
  auto it = words_.find(name);
  // words_ holds only `many` positionals that received at least one word; any other name gets the
  // shared empty vector.
  return it == words_.end() ? none : it->second;
}

std::optional<std::string> Args::Option(const std::string& name) const {
  // Unlike Text, Option ignores the fallback. A given flag shows as an empty string, not as
  // nothing.
  if (auto it = values_.find(name); it != values_.end()) return it->second;
  return std::nullopt;
}

// ---- the parser -----------------------------------------------------------

namespace {

// How a message names a value: its option (and a blank), or the
// positional's value name.
std::string Naming(const Param& p, bool option) {
  // The option form ends with a blank, so a message reads "--name 不能为空".
  if (option) return "--" + p.name + " ";
  // A choice positional whose value name is only the list of its choices is called "参数", so the
  // message does not repeat the list.
  return p.kind == Kind::Choice && p.value == Alternatives(p.choices) ? "参数" : p.value;
}

std::string ChoiceList(const std::vector<std::string>& choices) {
  std::string list;
  for (const std::string& c : choices) list += (list.empty() ? "" : "、") + c;
  return list;
}

// The value's text after its type's check (a choice trimmed); UsageError
// for a value of another type.
std::string Checked(const Param& p, const std::string& text, bool option) {
  const std::string who = Naming(p, option);
  // The non-blank test runs before the kind's own check and applies to every kind.
  if (p.nonBlank && gbk::Trim(text).empty()) throw UsageError{who + "不能为空"};
  switch (p.kind) {
    case Kind::Text:
    case Kind::Flag:
      return text;
    case Kind::Gbk:
      // The limit counts bytes, not characters. With maxBytes 6, "张三丰" (6 bytes) passes and four
      // characters (8 bytes) fail. The message halves maxBytes to give the character count.
      if (p.maxBytes > 0 && text.size() > static_cast<std::size_t>(p.maxBytes))
        throw UsageError{who + "最多 " + std::to_string(p.maxBytes) + " 个字节（" +
                         std::to_string(p.maxBytes / 2) + " 个汉字），" + Quoted(text) + "太长"};
      return text;
    case Kind::Integer: {
      long long value = 0;
      const char* end = text.data() + text.size();
      const auto [ptr, ec] = std::from_chars(text.data(), end, value);
      // The whole text must be the number. "12a" stops from_chars before the end. A value beyond
      // long long sets ec. A leading '+' or blank is refused, because from_chars does not accept
      // them.
      if (text.empty() || ec != std::errc() || ptr != end || value < p.min || value > p.max)
        throw UsageError{who + "须为 " + std::to_string(p.min) + " 至 " + std::to_string(p.max) + " 的整数，不是" +
                         Quoted(text)};
      return text;
    }
    case Kind::Date: {
      // The date is trimmed before parsing, and the trimmed text is stored. The messages quote the
      // text as it was typed.
      const std::string trimmed = gbk::Trim(text);
      const auto date = platform::ParseDate(trimmed);
      if (!date) throw UsageError{who + Quoted(text) + "不是存在的日期（日期写作 年-月-日，如 2024-3-5）"};
      const int year = platform::DecodeDate(*date).year;
      // Each day bound is tested only when it is set; the year range only when minYear is not 0.
      if ((p.minDay && *date < *p.minDay) || (p.maxDay && *date > *p.maxDay) ||
          (p.minYear && (year < p.minYear || year > p.maxYear)))
        throw UsageError{who + Quoted(text) + "超出范围：只能查" + p.rangeText};
      return trimmed;
    }
    case Kind::Choice: {
      const std::string trimmed = gbk::Trim(text);
      for (const std::string& c : p.choices)
        if (c == trimmed) return trimmed;
      // An empty value of an option without a default is the option left
      // out (an empty box of the window).
      if (trimmed.empty() && p.fallback.empty() && !p.required) return trimmed;
      throw UsageError{who + "只能是 " + ChoiceList(p.choices) + "，不是" + Quoted(text)};
    }
  }
  // Every kind returns inside the switch; this line is reached only for a value outside the enum.
  return text;
}

const Param* FindOption(const Command& command, const std::string& name) {
  for (const Param& p : command.options)
    if (p.name == name) return &p;
  return nullptr;
}

// --json is recognized by name in ParseArgs and listed in the help through CommonOptions, so no
// command declares it.
const Param kJson = FlagParam("json", "结果写成一份 JSON 文档（UTF-8，键名为英文）");

}  // namespace

Args ParseArgs(const Command& command, const std::vector<std::string>& words) {
  Args args;
  // params_ keeps pointers into the command's own vectors, which stay valid for as long as the
  // Command lives. Text uses them for the fallbacks.
  for (const Param& p : command.options) args.params_[p.name] = &p;
  for (const Param& p : command.positionals) args.params_[p.name] = &p;
  std::vector<std::string> positional;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // A word shorter than two bytes, or not starting with "--", is positional, so "-h" and "-5"
    // land here. After a bare "--", every word is positional.
    if (optionsEnd || w.size() < 2 || w.compare(0, 2, "--") != 0) {
      positional.push_back(w);
      continue;
    }
    if (w == "--") {
      optionsEnd = true;
      continue;
    }
    std::string name = w.substr(2);
    std::optional<std::string> value;
    // "--name=value" is split at the first '='. The value may be empty, as in "--name=".
    if (const std::size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "json") {
      // json is tested before the command's options, so a declared option with that name would
      // never be reached.
      if (value) throw UsageError{"选项 --json 不带值"};
      args.json_ = true;
      continue;
    }
    const Param* p = FindOption(command, name);
    if (!p)
      throw UsageError{"没有选项 --" + Shown(name) + "（zorvath-cli " + command.name + " --help 列出它的选项）"};
    if (p->kind == Kind::Flag) {
      if (value) throw UsageError{"选项 --" + name + " 不带值"};
      // A flag stores an empty string, so Has and Option both see it as given.
      args.values_[name] = "";
      continue;
    }
    if (!value) {
      // The next word is the value, unless it is one of the options.
      const bool next = i + 1 < words.size();
      // When there is no next word, v refers to w only as a placeholder; the test below throws in
      // that case anyway.
      const std::string& v = next ? words[i + 1] : w;
      // The next word is refused as the value only when it names one of this command's options or
      // json; an unknown "--x" is taken as the value. Without '=', find gives npos, so the length
      // wraps to a huge count and substr takes the rest of the word.
      const bool isOption = next && v.size() > 2 && v.compare(0, 2, "--") == 0 &&
                            (FindOption(command, v.substr(2, v.find('=') - 2)) || v.substr(2) == "json");
      if (!next || isOption) throw UsageError{"选项 --" + name + " 缺少值（" + p->value + "）"};
      value = words[++i];
    }
    // The last one given counts.
    args.values_[name] = Checked(*p, *value, true);
  }
  // Positionals are matched in declaration order. A `many` positional takes every remaining word,
  // so any declared after it receive nothing, and throw if they are required.
  std::size_t next = 0;
  for (const Param& p : command.positionals) {
    if (p.many) {
      std::vector<std::string>& taken = args.words_[p.name];
      for (; next < positional.size(); ++next) taken.push_back(Checked(p, positional[next], false));
      if (taken.empty()) {
        // An empty entry is removed, so Has reports a `many` positional without words as not
        // given.
        args.words_.erase(p.name);
        if (p.required) throw UsageError{"缺少参数：" + p.value};
      }
      continue;
    }
    if (next < positional.size()) {
      // A missing optional positional stays out of values_, so Text returns its fallback.
      args.values_[p.name] = Checked(p, positional[next++], false);
    } else if (p.required) {
      throw UsageError{"缺少参数：" + p.value};
    }
  }
  // Words left after every positional has been filled are refused; the message names the first of
  // them.
  if (next < positional.size()) throw UsageError{"多余的参数" + Quoted(positional[next])};
  for (const Param& p : command.options)
    if (p.required && !args.Has(p.name)) throw UsageError{"缺少选项 --" + p.name + "（" + p.value + "）"};
  // The command's cross-value check runs last, once every value has its type. Dispatch runs the
  // installation check only after ParseArgs returns.
  if (command.check) command.check(args);
  return args;
}

// ---- the help -------------------------------------------------------------

namespace {

// Width of a GBK text on a terminal: a double-byte character takes two
// columns, as it does in a fixed-width CJK font.
std::size_t Columns(const std::string& gbkText) { return gbkText.size(); }

std::string Padded(std::string text, std::size_t width) {
  // The text is padded to the width, or two blanks are added when it already fills it, so the help
  // text never touches the head. "--from 日期" is 11 bytes and is padded to 22.
  if (Columns(text) < width) text.resize(width, ' ');
  else text += "  ";
  return text;
}

std::string OptionHead(const Param& p) {
  std::string head = "--" + p.name;
  // A valued option shows its value name after a blank, such as "--name 值名".
  if (p.kind != Kind::Flag) head += " " + p.value;
  return head;
}

std::string PositionalHead(const Param& p) {
  std::string head = p.value;
  if (p.many) head += " ...";
  // Optional positionals are bracketed, and `many` adds " ...": value "X", optional and many,
  // gives "[X ...]".
  return p.required ? head : "[" + head + "]";
}

// What the help adds after a value's own text: its range and default.
std::string HelpTail(const Param& p) {
  std::string tail;
  if (p.kind == Kind::Integer) tail += "（" + std::to_string(p.min) + " 至 " + std::to_string(p.max) + "）";
  if (p.kind == Kind::Date && !p.rangeText.empty()) tail += "（" + p.rangeText + "）";
  // The choices are listed only when the value name is not already that list, and only when there
  // are at most 8.
  if (p.kind == Kind::Choice && p.value != Alternatives(p.choices) && p.choices.size() <= 8)
    tail += "（" + ChoiceList(p.choices) + "）";
  // A declared fallback is named last, as "，不写为 <default>".
  if (!p.fallback.empty()) tail += "，不写为 " + p.fallback;
  return tail;
}

const Param kHelp = FlagParam("help", "显示这段用法");
// These two are declared only for the help. main's TakeEncoding and Dispatch take --encoding and
// --help before ParseArgs sees the words.
const Param kEncoding = ChoiceParam("encoding", {"gbk", "utf-8"}, "参数与输出的编码，不写时按环境的 locale（通常为 UTF-8）");

// The common options get no HelpTail, so the encoding choices appear only through the value name
// "gbk|utf-8".
std::vector<const Param*> CommonOptions() { return {&kJson, &kEncoding, &kHelp}; }

}  // namespace

std::string HelpOf(const Command& command) {
  std::string usage = "用法：zorvath-cli " + command.name;
  for (const Param& p : command.positionals) usage += " " + PositionalHead(p);
  if (!command.options.empty()) usage += " [选项]";
  // Summaries carry no final full stop; the help adds "。".
  std::string text = usage + "\n" + command.summary + "。\n";
  if (!command.description.empty()) text += "\n" + command.description + "\n";
  if (!command.positionals.empty()) {
    text += "\n参数：\n";
    for (const Param& p : command.positionals) text += "  " + Padded(p.value, 22) + p.help + HelpTail(p) + "\n";
  }
  // The options section is written even for a command without options, because the common options
  // always follow.
  text += "\n选项：\n";
  for (const Param& p : command.options) text += "  " + Padded(OptionHead(p), 22) + p.help + HelpTail(p) + "\n";
  for (const Param* p : CommonOptions()) text += "  " + Padded(OptionHead(*p), 22) + p->help + "\n";
  text += "\n退出码：0 成功；1 测算失败、不完整或输出写不进去；2 命令行写错；3 安装已损坏。";
  return text;
}

std::string Overview() {
  std::string text = "用法：zorvath-cli 命令 [参数] [选项]   （zorvath-cli 命令 --help 显示该命令的用法）\n\n命令：\n";
  // Commands() is a std::map, so the commands are listed in the byte order of their names.
  for (const auto& [name, cmd] : Commands()) text += "  " + Padded(name, 14) + cmd.summary + "\n";
  text +=
      "\n"
      "每个命令都有的选项：\n"
      "  --json                 结果写成一份 JSON 文档（UTF-8，键名为英文）\n"
      "  --encoding gbk|utf-8   参数与输出的编码（不写时按环境的 locale，通常为 UTF-8）\n"
      "  --help                 该命令的用法\n"
      "\n"
      "退出码：\n"
      "  0  成功\n"
      "  1  测算失败或不完整，或输出写不进去（原因写到标准错误）\n"
      "  2  命令行写错：没有这个命令或选项、缺少参数、值的写法不对、日期不存在或超出资料的范围\n"
      "  3  安装已损坏：程序旁的资料库或规则文件缺失或损坏（在任何测算之前检查）";
  return text;
}

// ---- bash completion ------------------------------------------------------

namespace {

// A word in single quotes for the shell (UTF-8).
std::string ShellQuoted(const std::string& gbkText) {
  std::string out = "'";
  // Each single quote closes the quoted word, adds an escaped quote and reopens it: it's becomes
  // 'it'\''s'. The text is converted to UTF-8 first.
  for (char c : gbk::ToUtf8(gbkText)) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::string BashCompletion() {
  std::string names;
  for (const auto& [name, cmd] : Commands()) names += (names.empty() ? "" : " ") + name;
  // In the script, the first word completes to a command name or --help. After a choice option
  // come its choices; a word starting with '-' completes to the command's options; anything else
  // to file names.
  std::string s =
      "# bash completion of zorvath-cli, written by zorvath-cli from its own\n"
      "# declarations of the commands and options.\n"
      "_zorvath_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
      "  [ \"$COMP_CWORD\" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  local IFS=$'\\n'\n"
      "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
      "    COMPREPLY=($(compgen -W \"$(printf '%s\\n' " + names + " --help)\" -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  local options=() values=()\n"
      "  case ${COMP_WORDS[1]} in\n";
  for (const auto& [name, cmd] : Commands()) {
    s += "    " + name + ")\n";
    std::string options;
    for (const Param& p : cmd.options) options += "--" + p.name + " ";
    s += "      options=(" + options + "--json --encoding --help)\n";
    s += "      case $prev in\n";
    for (const Param& p : cmd.options) {
      // Only choice options get value lists; the values of other options fall through to file-name
      // completion.
      if (p.kind != Kind::Choice) continue;
      std::string values;
      for (const std::string& c : p.choices) values += " " + ShellQuoted(c);
      s += "        --" + p.name + ") values=(" + values.substr(1) + ") ;;\n";
    }
    // --encoding is added to every command's case with its two values.
    s += "        --encoding) values=(gbk utf-8) ;;\n";
    s += "      esac\n";
    s += "      ;;\n";
  }
  s +=
      "  esac\n"
      "  if [ ${#values[@]} -gt 0 ]; then\n"
      "    local v\n"
      "    COMPREPLY=()\n"
      "    for v in \"${values[@]}\"; do\n"
      "      [[ $v == \"$cur\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$v\")\")\n"
      "    done\n"
      "    return\n"
      "  fi\n"
      "  if [[ $cur == -* ]]; then\n"
      "    COMPREPLY=($(compgen -W \"$(printf '%s\\n' \"${options[@]}\")\" -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  COMPREPLY=($(compgen -f -- \"$cur\"))\n"
      "}\n"
      "complete -F _zorvath_cli zorvath-cli\n";
  return s;
}

// ---- the manual page ------------------------------------------------------

namespace {

// Plain GBK text as roff: backslashes and minus signs escaped, no line
// taken for a request.
std::string Roff(const std::string& gbkText) {
  std::string out;
  bool lineStart = true;
  for (std::size_t i = 0; i < gbkText.size();) {
    // A double-byte character is copied whole. A trail byte can be 0x5C, the backslash, and must
    // not be escaped as one.
    const std::size_t len = gbk::CharLength(gbkText, i);
    if (len > 1) {
      out += gbkText.substr(i, len);
      lineStart = false;
      i += len;
      continue;
    }
    const char c = gbkText[i++];
    // A '.' or '\'' at the start of a line would begin a roff request; "\&" before it keeps it as
    // text.
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    lineStart = c == '\n';
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  return out;
}

}  // namespace

std::string ManPageCommands() {
  // Chinese text has no blanks to stretch: the lines are set flush left.
  std::string s = ".ad l\n";
  for (const auto& [name, cmd] : Commands()) {
    std::string synopsis = name;
    for (const Param& p : cmd.positionals) synopsis += " " + PositionalHead(p);
    // Each command gets a subsection with its summary, then the synopsis, with the program's name
    // in bold.
    s += ".SS " + Roff(name) + "\n" + Roff(cmd.summary) + "。\n.PP\n.B zorvath\\-cli\n" + Roff(synopsis) + "\n";
    // .nf and .fi keep the description's line breaks as written instead of filling the lines.
    if (!cmd.description.empty()) s += ".PP\n.nf\n" + Roff(cmd.description) + "\n.fi\n";
    for (const Param& p : cmd.positionals) s += ".TP\n.I " + Roff(p.value) + "\n" + Roff(p.help + HelpTail(p)) + "\n";
    for (const Param& p : cmd.options) {
      if (p.kind == Kind::Flag) s += ".TP\n.B \\-\\-" + Roff(p.name) + "\n";
      else s += ".TP\n.BI \\-\\-" + Roff(p.name) + " \" " + Roff(p.value) + "\"\n";
      s += Roff(p.help + HelpTail(p)) + "\n";
    }
  }
  // The page is built in GBK and converted to UTF-8 once, at the end.
  return gbk::ToUtf8(s);
}

}  // namespace cli
