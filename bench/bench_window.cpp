// The eight-characters report in the window, from the click on "八字算命" to
// the report pane painted with the top of the report: what the user waits
// for.  Run it from build/bin on the offscreen platform (the default) or on
// a display (QT_QPA_PLATFORM=xcb DISPLAY=:n).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "platform/gbk_qt.h"
#include "textdb/notice.h"

namespace {

void StartApplication() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_window";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new ui::Application(argc, argv);
}

QPushButton* ButtonOf(QWidget& window, const char* caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (gbk::FromQString(b->text()) == caption) return b;
  return nullptr;
}

void BM_BaziReportPainted(benchmark::State& state) {
  StartApplication();
  textdb::RecordingNotifier notices;
  const textdb::ScopedNotifier scope(&notices);
  ui::MainWindow window;
  window.show();
  window.findChild<QLineEdit*>(QStringLiteral("NameA"))->setText(gbk::ToQString("张"));
  window.findChild<QLineEdit*>(QStringLiteral("NameB"))->setText(gbk::ToQString("三"));
  QApplication::processEvents();
  QPushButton* button = ButtonOf(window, "八字算命");
  if (!button) {
    state.SkipWithError("no button 八字算命");
    return;
  }
  ui::ReportMemo& pane = window.Report();
  for (auto _ : state) {
    button->click();
    pane.viewport()->repaint();
    QApplication::processEvents();
  }
  if (pane.LineCount() < 150 || !notices.notices.empty()) state.SkipWithError("the report stopped early");
}
// The first report of a run (run it alone, --benchmark_filter=iterations:1):
// the databases are opened and the fonts loaded on the way.
BENCHMARK(BM_BaziReportPainted)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaziReportPainted)->Unit(benchmark::kMillisecond);

void BM_AppendLines(benchmark::State& state) {
  StartApplication();
  ui::ReportMemo pane;
  pane.resize(600, 400);
  pane.show();
  for (auto _ : state) {
    pane.Clear();
    for (int i = 0; i < 200; ++i) pane.Append("甲子 乙丑 丙寅 丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 乙亥 " + std::to_string(i));
    pane.Flush();
  }
}
BENCHMARK(BM_AppendLines)->Unit(benchmark::kMillisecond);

}  // namespace
