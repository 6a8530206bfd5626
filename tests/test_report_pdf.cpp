// zorvath-cli --pdf: a report command prints the report pane into a PDF file
// on the print link's page instead of printing its lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "tests/cli_run.h"

namespace {

namespace fs = std::filesystem;
using cli_test::RunCli;

// The tests run the CLI binary from the directory named by the ZORVATH_TEST_BIN_DIR macro.
const std::string kBuiltCli = std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli";

// A full set of birth options that the chart commands take after their command name.
const std::vector<std::string> kBirth = {"--surname", "张", "--given", "三", "--sex", "男", "--blood", "A型",
                                         "--year", "1990", "--month", "5", "--day", "17", "--hour", "巳 10",
                                         "--today", "2024-01-01"};

// head is taken by value and extended, so the caller's vector is left as it was. With({"bazi"},
// kBirth) gives 1 + 18 = 19 arguments.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The command's whole standard output is read in 4096-byte chunks until fread returns 0. If popen
// fails, the result is empty, and the callers' find checks then fail.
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

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// command -v exits with status 0 only when the program is on the PATH. Its output is thrown away.
bool Have(const char* program) { return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0; }

// Runs of blanks as one blank, none at either end: the PDF's text keeps the
// words of a line, not its padding.
std::string Squeezed(const std::string& s) {
  // For example, " a\t\tb \n" gives "a b". The leading blank is dropped because out is empty, the
  // two tabs become one blank, and the final blank is popped off.
  std::string out;
  for (char c : s) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The share of inked (not white) pixels of the first page, rendered in grey at 50 dots
// per inch; -1 when it cannot be rendered.
double DarkShare(const std::string& pdf, const std::string& prefix) {
  // -singlefile writes exactly prefix.pgm, and its errors are discarded. If rendering fails, the
  // file is missing and the header read below returns -1.
  Shell("pdftoppm -gray -r 50 -f 1 -l 1 -singlefile '" + pdf + "' '" + prefix + "' 2>/dev/null");
  std::ifstream in(prefix + ".pgm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  // Only a binary greymap (P5) with 8-bit samples is accepted, so every pixel is one byte.
  if (!(in >> magic >> width >> height >> maxValue) || magic != "P5" || maxValue != 255) return -1;
  // This skips the single whitespace byte that ends the header, before the pixel data starts.
  in.get();
  const std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A short or overlong pixel block gives -1 rather than a wrong share.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return -1;
  std::size_t dark = 0;
  // Values from 224 to 255 count as white, so faint greys are not counted as ink.
  for (char p : pixels) dark += static_cast<unsigned char>(p) < 224;
  return static_cast<double>(dark) / pixels.size();
}

// Each process gets its own directory under the test temp dir, named with its pid. TearDown
// removes it with everything printed there.
class ReportPdf : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("zorvath_pdf_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ReportPdf, ReportCommandsPrintThePaneOnLetterPaper) {
  if (!Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
  struct Case {
    const char* name;
    std::vector<std::string> args;
  } const cases[] = {
      {"bazi", With({"bazi"}, kBirth)},
      {"section", With({"section", "1"}, kBirth)},
      {"name", With({"name"}, kBirth)},
      {"star", With({"star"}, kBirth)},
      {"star-topic", With({"star-topic", "0"}, kBirth)},
      {"star-outlook", With({"star-outlook"}, kBirth)},
      {"sancai", {"sancai", "张", "三"}},
      {"zhuge", {"zhuge", "天地人"}},
  };
  // Each command is first run without --pdf, to learn the first line of its report.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto text = RunCli(kBuiltCli, c.args);
    ASSERT_EQ(text.status, 0) << text.err;
    // Only the first line of the plain output is used. It must be non-blank, so the PDF has real
    // text to look for.
    std::string first = text.out.substr(0, text.out.find('\n'));
    ASSERT_FALSE(gbk::Trim(first).empty());

    const std::string pdf = (dir_ / (std::string(c.name) + ".pdf")).string();
    // This is the same command again with --pdf added at the end.
    const auto printed = RunCli(kBuiltCli, With(c.args, {"--pdf", pdf}));
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, "");  // the lines go to the file only
    EXPECT_EQ(printed.err, "");

    const std::string info = Shell("pdfinfo '" + pdf + "' 2>/dev/null");
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;  // letter
    // A failed render gives -1 and so fails the lower bound. Above 0.1% ink means something was
    // printed, and below 50% rules out a page filled with ink.
    const double dark = DarkShare(pdf, (dir_ / c.name).string());
    EXPECT_GT(dark, 0.001) << "the first page is blank";
    EXPECT_LT(dark, 0.5);
    const std::string pageText = Shell("pdftotext -enc UTF-8 -f 1 -l 1 '" + pdf + "' - 2>/dev/null");
    // Both sides are squeezed, because pdftotext may lay out the line's padding differently from
    // the report.
    EXPECT_NE(Squeezed(pageText).find(Squeezed(gbk::ToUtf8(first))), std::string::npos)
        << gbk::ToUtf8(first) << "\n--- page text:\n" << pageText;
  }
}

// A missing file name is a usage error with status 2. A file in a folder that does not exist is a
// failure with status 1.
TEST_F(ReportPdf, BadFileIsAnError) {
  struct Case {
    std::string file;
    int status;
    const char* message;
  } const cases[] = {
      {"", 2, "--pdf 缺少文件名"},
      {(dir_ / "no-such-folder" / "r.pdf").string(), 1, "没有写成：文件夹不存在"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(kBuiltCli, {"zhuge", "天地人", "--pdf", c.file});
    EXPECT_EQ(r.status, c.status) << c.file;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // A file-size limit cuts the write short: a failure, and the file printed
  // before stays whole.
  const std::string keep = (dir_ / "keep.pdf").string();
  ASSERT_EQ(RunCli(kBuiltCli, {"zhuge", "天地人", "--pdf", keep}).status, 0);
  const std::string before = ReadAll(keep);
  // The first PDF must be over 16 KiB, so that writing it again cannot fit under the file-size
  // limit set below.
  ASSERT_GT(before.size(), 16u * 1024);
  std::vector<std::string> args;
  // RunCliBytes gets the arguments already converted to UTF-8, and the prefix runs the CLI under
  // ulimit -f 16 and a C.UTF-8 locale.
  for (const char* a : {"zhuge", "天地人", "--pdf"}) args.push_back(gbk::ToUtf8(a));
  args.push_back(keep);
  const auto cut = cli_test::RunCliBytes(kBuiltCli, args, "ulimit -f 16; LC_ALL=C.UTF-8");
  EXPECT_EQ(cut.status, 1) << cut.err;
  EXPECT_NE(gbk::FromUtf8(cut.err).find("文件超出大小限制"), std::string::npos) << cut.err;
  // The cut-short write leaves the earlier file byte for byte as it was.
  EXPECT_EQ(ReadAll(keep), before);
  // Only keep.pdf remains in the directory, so the failed write left no second file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // A check that fails writes no file.
  const std::string pdf = (dir_ / "failed.pdf").string();
  // A bazi command with only a surname fails its check with status 2, and no PDF is created.
  const auto failed = RunCli(kBuiltCli, {"bazi", "--surname", "张", "--pdf", pdf});
  EXPECT_EQ(failed.status, 2);
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
