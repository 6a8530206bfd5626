#include "app/core/main_form.h"

#include <string>

#include "birth/birth_input.h"

namespace app {
namespace {

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

std::string QQChatPage(const std::string& account) {
  return "http://wpa.qq.com/msgrd?v=3&uin=" + account + "&site=qq&menu=yes";
}

std::string PublisherMailLink() { return std::string("mailto:") + kPublisherMail; }

std::vector<std::string> CustomerServiceText() {
  return {
      std::string(kPublisherName),
      "",
      "感谢您选用本软件。使用中遇到任何问题，或对测算内容有意见和建议，",
      "欢迎通过以下方式与我们联系，我们将尽快答复。",
      "",
      std::string("电子邮件：") + kPublisherMail,
      std::string("客服QQ：") + kPublisherQQ + "、" + kPublisherQQ2,
      std::string("公司主页：") + kPublisherHomePage,
  };
}

std::vector<std::string> AboutText() {
  return {
      std::string(kApplicationTitle),
      "",
      "八字详批、姓名测算、星座解析、数字吉凶、金钱卦、诸葛神数、",
      "黄道吉日、万年历等传统术数的综合测算工具。",
      "",
      std::string("版权所有 (C) ") + kPublisherName,
      "测算结果仅供参考娱乐，命运掌握在自己手中。",
  };
}

const ListSetup& SexList() {
  static const ListSetup setup{birth::SexItems(), "男", 0, 8};
  return setup;
}

const ListSetup& BloodTypeList() {
  static const ListSetup setup{birth::BloodTypeItems(), "A型", 0, 8};
  return setup;
}

const ListSetup& CalendarList() {
  static const ListSetup setup{{"公历日期", "农历日期"}, "公历日期", 0, 8};
  return setup;
}

const ListSetup& YearList() {
  static const ListSetup setup{Numbers(1900, 2030), "1990", 90, 30};
  return setup;
}

const ListSetup& MonthList() {
  static const ListSetup setup{Numbers(1, 12), "1", 0, 8};
  return setup;
}

const ListSetup& DayList() {
  static const ListSetup setup{Numbers(1, 31), "1", 0, 31};
  return setup;
}

const ListSetup& HourList() {
  static const ListSetup setup = [] {
    ListSetup s;
    s.items = birth::HourItems();
    s.initialText = s.items[0];
    s.initialIndex = 0;
    s.dropDownRows = 24;
    return s;
  }();
  return setup;
}

const ListSetup& MinuteList() {
  static const ListSetup setup{Numbers(0, 59), "0", -1, 30};
  return setup;
}

const ListSetup& FontSizeList() {
  static const ListSetup setup{{"三号", "小三号", "四号", "小四号", "五号", "小五号"}, "小五号", 5, 8};
  return setup;
}

std::optional<int> ReportFontPoints(int index) {
  static const int kPoints[6] = {16, 15, 14, 12, 11, 9};
  if (index == -1) return kReportFontPoints;
  if (index < 0 || index >= 6) return std::nullopt;
  return kPoints[index];
}

bool FitsNamePart(const std::string& text) { return text.size() <= kNamePartMaxBytes; }

}  // namespace app
