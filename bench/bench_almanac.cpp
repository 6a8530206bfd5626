// The day calendar and the almanac: LunarCode over every day of its tables,
// the almanac entry of one day on the dialog's own query, and the search by
// activity over a year (target: under 20 ms) and over 1901-2100 (under
// 300 ms; the peak memory of the whole process, printed as a counter, under
// 40 MB), in both traditions, against the almanac table of the database
// beside the benchmark (one row a day of 1901-2100); and one whole
// zorvath-cli process for a day of the almanac beside one for `sign`
// (target: within twice its time).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>


#include "almanac/almanac.h"
#include "calendar/day_calendar.h"
#include "platform/datetime.h"

namespace {

void BM_LunarCodeAllDays(benchmark::State& state) {
  const int from = platform::EncodeDate(calendar::kFirstTableYear, 1, 1);
  const int to = platform::EncodeDate(calendar::kLastTableYear, 12, 31);
  for (auto _ : state) {
    long sum = 0;
    for (int day = from; day <= to; ++day) sum += calendar::LunarCode(day);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (to - from + 1));
}
BENCHMARK(BM_LunarCodeAllDays)->Unit(benchmark::kMillisecond);

void BM_AlmanacDay(benchmark::State& state) {
  almanac::AlmanacDialog dlg;
  dlg.year = "2024";
  dlg.month = "3";
  dlg.day = "5";
  for (auto _ : state) {
    const bool shown = dlg.Run();
    if (!shown) state.SkipWithError("no entry");
    benchmark::DoNotOptimize(dlg.memo);
  }
}
BENCHMARK(BM_AlmanacDay)->Unit(benchmark::kMillisecond);

void BM_AlmanacFindYear(benchmark::State& state) {
  const platform::DateValue from = platform::EncodeDate(2024, 1, 1), to = platform::EncodeDate(2024, 12, 31);
  for (auto _ : state) {
    const auto days = almanac::FindDays("嫁娶", from, to);
    if (days.empty()) state.SkipWithError("no day found");
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_AlmanacFindYear)->Unit(benchmark::kMillisecond);

void BM_AlmanacFindAll(benchmark::State& state) {
  const auto tradition = static_cast<almanac::Tradition>(state.range(0));
  const platform::DateValue from = platform::EncodeDate(1901, 1, 1), to = platform::EncodeDate(2100, 12, 31);
  for (auto _ : state) {
    const auto days = almanac::FindDays("嫁娶", from, to, tradition);
    if (days.empty()) state.SkipWithError("no day found");
    benchmark::DoNotOptimize(days);
  }
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_AlmanacFindAll)
    ->Arg(static_cast<int>(almanac::Tradition::kTongshu))
    ->Arg(static_cast<int>(almanac::Tradition::kXieji))
    ->Unit(benchmark::kMillisecond);

// One whole zorvath-cli process (found beside this benchmark), its output
// thrown away.
void RunCli(benchmark::State& state, std::vector<std::string> args) {
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  std::string cli = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string();
  cli = cli.substr(0, cli.rfind('/') + 1) + "zorvath-cli";
  args.insert(args.begin(), cli);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, cli.c_str(), &quiet, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("zorvath-cli failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
void BM_ProcessAlmanacDay(benchmark::State& state) { RunCli(state, {"almanac", "2024-3-5"}); }
void BM_ProcessSign(benchmark::State& state) { RunCli(state, {"sign", "1990-1-1"}); }
BENCHMARK(BM_ProcessAlmanacDay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessSign)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
