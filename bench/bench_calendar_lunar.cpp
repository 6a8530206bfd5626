#include <benchmark/benchmark.h>

#include <string>

#include "calendar/lunar.h"
#include "platform/gbk.h"

namespace {

// One conversion of every day of the table per iteration.
void BM_SolarToLunarWholeTable(benchmark::State& state) {
  for (auto _ : state) {
    for (int day = calendar::kFirstLunarDay; day < calendar::kEndLunarDay; ++day)
      benchmark::DoNotOptimize(calendar::SolarToLunar(day));
  }
  state.SetItemsProcessed(state.iterations() * (calendar::kEndLunarDay - calendar::kFirstLunarDay));
}
BENCHMARK(BM_SolarToLunarWholeTable)->Unit(benchmark::kMillisecond);

// Every day of the twelve ordinary months of 1901-2099, plus each year's leap month.
void BM_LunarToSolarWholeRange(benchmark::State& state) {
  long long count = 0;
  for (auto _ : state) {
    for (int y = 1901; y <= 2099; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const int days = calendar::MonthDays(y, m);
        for (int d = 1; d <= days; ++d)
          benchmark::DoNotOptimize(calendar::LunarToSolar(calendar::LunarDate{y, m, d, false}));
        count += days;
        if (m == calendar::LeapMonth(y)) {
          const int leapDays = calendar::LeapMonthDays(y);
          for (int d = 1; d <= leapDays; ++d)
            benchmark::DoNotOptimize(calendar::LunarToSolar(calendar::LunarDate{y, m, d, true}));
          count += leapDays;
        }
      }
    }
  }
  state.SetItemsProcessed(count);
}
BENCHMARK(BM_LunarToSolarWholeRange)->Unit(benchmark::kMillisecond);

// The lines of `zorvath-cli lunar` for the whole table: conversion, date
// names and the text conversion to UTF-8.  The command's target is well under
// a second for the lot.
void BM_LunarLinesWholeTable(benchmark::State& state) {
  for (auto _ : state) {
    std::string text;
    for (int day = calendar::kFirstLunarDay; day < calendar::kEndLunarDay; ++day) {
      const calendar::LunarDate lunar = calendar::SolarToLunar(day);
      text += platform::FormatDate(day) + '\t' + std::to_string(lunar.year) + '\t' +
              std::to_string(lunar.month) + '\t' + std::to_string(lunar.day) + '\t' +
              (lunar.isLeap ? '1' : '0') + '\t' + calendar::LunarDateText(lunar) + '\n';
    }
    benchmark::DoNotOptimize(gbk::ToUtf8(text));
  }
  state.SetItemsProcessed(state.iterations() * (calendar::kEndLunarDay - calendar::kFirstLunarDay));
}
BENCHMARK(BM_LunarLinesWholeTable)->Unit(benchmark::kMillisecond);

void BM_SolarTermOfDayOneYear(benchmark::State& state) {
  const int first = platform::EncodeDate(2024, 1, 1);
  for (auto _ : state) {
    for (int day = first; day < first + 366; ++day)
      benchmark::DoNotOptimize(calendar::SolarTermOfDay(day));
  }
  state.SetItemsProcessed(state.iterations() * 366);
}
BENCHMARK(BM_SolarTermOfDayOneYear);

}  // namespace
