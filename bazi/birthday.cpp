#include "bazi/birthday.h"

#include <array>

namespace bazi {
namespace {

// Keys run from 101 to 1231; one slot per possible key, filled once.
constexpr int kKeySlots = 1232;

using DateIndex = std::array<const char*, kKeySlots>;

void AddTable(DateIndex& index, const DateTextEntry* table, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const DateTextEntry& e = table[i];
    if (e.key < 0 || e.key >= kKeySlots || e.text == nullptr) continue;
    // The first entry of a key wins; the tables hold each key once.
    if (index[e.key] == nullptr) index[e.key] = e.text;
  }
}

const DateIndex& Index() {
  static const DateIndex index = [] {
    DateIndex built{};
    AddTable(built, kDateTexts1, kDateTexts1Count);
    AddTable(built, kDateTexts2, kDateTexts2Count);
    return built;
  }();
  return index;
}

}  // namespace

std::string_view DayOfMonthText(int day) {
  if (day < 1 || day > 31 || DayOfMonthTexts[day - 1] == nullptr) return {};
  return DayOfMonthTexts[day - 1];
}

std::string_view DateText(int key) {
  if (key < 0 || key >= kKeySlots) return {};
  const char* text = Index()[key];
  return text == nullptr ? std::string_view() : std::string_view(text);
}

std::string BirthdayText(int /*year*/, int month, int day, int /*hour*/) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::string();
  const std::string_view first = DayOfMonthText(day);
  const std::string_view second = DateText(month * 100 + day);
  std::string text;
  text.reserve(first.size() + second.size());
  text.append(first);
  text.append(second);
  return text;
}

}  // namespace bazi
