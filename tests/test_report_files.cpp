// The report pane kept as a file: saved as UTF-8 or GBK text, saved again
// to the same file while it holds the same report, never over a file of the
// user's without a question, printed into a PDF file or on a printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/file_dialogs.h"
#include "app/ui/main_window.h"
#include "app/ui/report_commands.h"
#include "app/ui/report_memo.h"
#include "platform/gbk.h"
#include "tests/window_test.h"
#include "textdb/notice.h"

namespace {

namespace fs = std::filesystem;
using window_test::G;
using window_test::Q;

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

bool HavePoppler() { return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0; }

class ReportFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("zorvath_report_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    window_ = std::make_unique<ui::MainWindow>();
    window_->ReportFiles().SetSaveDialog([this] {
      ++asked_;
      return choice_;
    });
  }
  void TearDown() override {
    window_.reset();
    fs::remove_all(dir_);
  }

  void Trigger(const std::vector<std::string>& path) {
    QList<QAction*> actions = window_->menuBar()->actions();
    QAction* found = nullptr;
    for (const std::string& caption : path) {
      found = nullptr;
      for (QAction* a : actions)
        if (G(a->text()) == caption) found = a;
      ASSERT_NE(found, nullptr) << caption;
      if (found->menu()) actions = found->menu()->actions();
    }
    found->trigger();
  }
  void Click(const char* caption) {
    for (QPushButton* b : window_->findChildren<QPushButton*>(QStringLiteral("StripButton")))
      if (G(b->text()) == caption) return b->click();
    ADD_FAILURE() << caption;
  }
  void Report(const std::vector<std::string>& lines) {
    ui::ReportMemo& pane = window_->Report();
    pane.Clear();
    for (const std::string& l : lines) pane.Append(l);
  }
  QString In(const std::string& gbkName) const { return QString::fromStdString(dir_.string() + "/") + Q(gbkName); }
  fs::path Path(const std::string& gbkName) const { return dir_ / gbk::ToUtf8(gbkName); }

  fs::path dir_;
  std::unique_ptr<ui::MainWindow> window_;
  ui::SaveChoice choice_;
  int asked_ = 0;
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
};

TEST_F(ReportFiles, SaveAsksOnceForEachReportAndSaveAsAlways) {
  Trigger({"系统(&X)", "保存测算"});  // nothing to save: a notice, no dialog
  EXPECT_EQ(asked_, 0);
  ASSERT_EQ(notices_.notices.size(), 1u);
  notices_.notices.clear();

  Report({"【八字】", "甲子 乙丑"});
  choice_ = {In("张三"), app::TextEncoding::Utf8};
  Trigger({"系统(&X)", "保存测算"});
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(ReadBytes(Path("张三.txt")), gbk::ToUtf8("【八字】\r\n甲子 乙丑\r\n"));

  // The same report again: to the same file without a question.
  window_->Report().Append("丙寅");
  Click("保存");
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(ReadBytes(Path("张三.txt")), gbk::ToUtf8("【八字】\r\n甲子 乙丑\r\n丙寅\r\n"));

  // 另存测算 always asks; GBK as chosen, and a typed ".txt" stays one.
  choice_ = {In("张三GBK.txt"), app::TextEncoding::Gbk};
  Trigger({"系统(&X)", "另存测算"});
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(ReadBytes(Path("张三GBK.txt")), std::string("【八字】\r\n甲子 乙丑\r\n丙寅\r\n"));

  // A new report is a new document: 保存 asks, and a cancelled dialog
  // writes nothing.
  Report({"新的报告"});
  choice_ = {};
  Click("保存");
  EXPECT_EQ(asked_, 3);
  EXPECT_EQ(ReadBytes(Path("张三GBK.txt")), std::string("【八字】\r\n甲子 乙丑\r\n丙寅\r\n"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
  EXPECT_TRUE(notices_.notices.empty());
}

// The question is asked of the final name; "no" leaves the user's file as
// it was.
TEST_F(ReportFiles, NoFileIsReplacedUnasked) {
  std::ofstream(Path("笔记.txt"), std::ios::binary) << "my own notes";
  Report({"报告"});
  std::vector<QString> asked;
  bool replace = false;
  const ui::ScopedReplaceQuestion question([&](const QString& file) {
    asked.push_back(file);
    return replace;
  });
  for (const char* typed : {"笔记", "笔记.txt"}) {
    choice_ = {In(typed), app::TextEncoding::Utf8};
    Trigger({"系统(&X)", "另存测算"});
    EXPECT_EQ(asked.back(), In("笔记.txt")) << typed;
    EXPECT_EQ(ReadBytes(Path("笔记.txt")), "my own notes") << typed;
  }
  EXPECT_EQ(asked.size(), 2u);
  replace = true;
  Trigger({"系统(&X)", "另存测算"});
  EXPECT_EQ(ReadBytes(Path("笔记.txt")), gbk::ToUtf8("报告\r\n"));

  // A write that fails says so.
  choice_ = {In("no-such-folder/x"), app::TextEncoding::Utf8};
  Trigger({"系统(&X)", "另存测算"});
  EXPECT_EQ(notices_.notices, std::vector<std::string>{"测算结果没有保存：文件夹不存在。"});
}

// 打印结果 offers the printers and a PDF file; the PDF has the page of the
// print link (letter) and the report's text.
TEST_F(ReportFiles, PrintIntoAPdfFileOrOnAPrinter) {
  Report({"你测算的三个字是:天雨人 解析如下...", "", "    第九十八签"});
  QStringList offered;
  QString destination = Q(ui::kPrintToPdf);
  window_->ReportFiles().SetPrintDialog([&](const QStringList& items) {
    offered = items;
    return destination;
  });
  window_->ReportFiles().SetPdfDialog([this] { return In("报告"); });
  Trigger({"系统(&X)", "打印结果"});
  ASSERT_FALSE(offered.isEmpty());
  EXPECT_EQ(G(offered.back()), "打印到PDF文件");
  const fs::path pdf = Path("报告.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(notices_.notices.empty());

  // On a printer: the one the source gives for the chosen name.
  destination = QStringLiteral("Office");
  QString printerAsked;
  const fs::path printed = dir_ / "printer.pdf";
  window_->ReportFiles().SetPrinterSource([&](const QString& name) {
    printerAsked = name;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(printed.string()));
    return printer;
  });
  Click("打印");
  EXPECT_EQ(printerAsked, QStringLiteral("Office"));
  ASSERT_TRUE(fs::exists(printed));

  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  for (const fs::path& file : {pdf, printed}) {
    EXPECT_NE(Shell("pdfinfo '" + file.string() + "'").find("612 x 792 pts"), std::string::npos) << file;
    const std::string text = Shell("pdftotext -enc UTF-8 '" + file.string() + "' -");
    EXPECT_NE(text.find(gbk::ToUtf8("你测算的三个字是:天雨人")), std::string::npos) << text;
    EXPECT_NE(text.find(gbk::ToUtf8("第九十八签")), std::string::npos) << text;
  }
}

// 打开记录 reads a UTF-8 file as such; a file of neither encoding is refused
// with a notice and the pane keeps its report.
TEST_F(ReportFiles, OpenReadsUtf8AndRefusesBinaries) {
  std::ofstream(Path("utf8.txt"), std::ios::binary) << gbk::ToUtf8("这是UTF-8笔记\n第二行\n");
  std::ofstream(Path("picture.png"), std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  QString file = In("utf8.txt");
  window_->SetOpenFileDialog([&] { return file; });
  Trigger({"系统(&X)", "打开记录..."});
  ASSERT_EQ(window_->Report().LineCount(), 2);
  EXPECT_EQ(window_->Report().Line(0), "这是UTF-8笔记");
  file = In("picture.png");
  Trigger({"系统(&X)", "打开记录..."});
  EXPECT_EQ(window_->Report().Line(0), "这是UTF-8笔记");
  EXPECT_EQ(notices_.notices,
            std::vector<std::string>{"文件“picture.png”不是 UTF-8 或 GBK 编码的文本文件，无法打开。"});
}

}  // namespace
