#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/core/report_document.h"
#include "platform/gbk.h"

namespace {

TEST(ReportDocument, FileLines) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"一行", {"一行"}},
      {"一\r\n二\r\n", {"一", "二"}},
      {"一\n\n三", {"一", "", "三"}},
      {"一\r二\n三\r\n\r\n", {"一", "二", "三", ""}},
      {"\n", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(app::TextFileLines(c.content), c.lines) << c.content;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The encoding is decided by the bytes: valid UTF-8 with a multi-byte
// sequence, or the byte-order mark, is UTF-8; other GBK text is GBK; a
// zero byte, a control character or bytes of neither are no text.
TEST(ReportDocument, EncodingFromTheBytes) {
  using app::TextEncoding;
  const std::string utf8 = gbk::ToUtf8("这是UTF-8笔记");
  struct Case {
    std::string bytes;
    std::optional<TextEncoding> encoding;
  } const cases[] = {
      {utf8, TextEncoding::Utf8},
      {"\xEF\xBB\xBF" + utf8, TextEncoding::Utf8},
      {"\xEF\xBB\xBFplain", TextEncoding::Utf8},
      {"【八字】\r\n甲子", TextEncoding::Gbk},  // GBK bytes (the source is GBK)
      {"plain ASCII\n", TextEncoding::Gbk},
      {"", TextEncoding::Gbk},
      {"\xEF\xBB\xBF\xC0\xEE", std::nullopt},  // a mark before GBK bytes
      {std::string("PNG\x00\x01\x02", 6), std::nullopt},
      {std::string("\xFF\xFE" "a\x00" "b\x00", 6), std::nullopt},  // UTF-16
      {"text\x1b[31m", std::nullopt},
      {"\x80\x80\x80", std::nullopt},
      {"\xC0\xEE\xFF", std::nullopt},  // GBK cut by a byte no character has
  };
  for (const Case& c : cases) EXPECT_EQ(app::DetectTextEncoding(c.bytes), c.encoding) << c.bytes;
}

// A file in either encoding replaces the pane's text; a file that cannot be
// taken leaves the pane as it was, with the notice that says why.
TEST(ReportDocument, LoadTakesUtf8AndGbkAndLeavesThePaneOnFailure) {
  const std::string path = testing::TempDir() + "report_document_test.txt";
  const std::vector<std::string> lines = {"【八字】", "甲子 乙丑"};
  for (const std::string& bytes : {std::string("【八字】\r\n甲子 乙丑\r\n"),
                                   gbk::ToUtf8("【八字】\n甲子 乙丑"),
                                   "\xEF\xBB\xBF" + gbk::ToUtf8("【八字】\r\n甲子 乙丑\r\n")}) {
    std::ofstream(path, std::ios::binary) << bytes;
    birth::MemoryPane pane;
    pane.Append("旧的报告");
    ASSERT_EQ(app::LoadReportFile(path, pane), app::LoadOutcome::Loaded);
    EXPECT_EQ(pane.lines, lines);
    EXPECT_FALSE(pane.shown);  // visibility is not touched
  }

  birth::MemoryPane pane;
  pane.Append("旧的报告");
  std::ofstream(path, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\x00\x00", 10);
  EXPECT_EQ(app::LoadReportFile(path, pane), app::LoadOutcome::NotText);
  std::remove(path.c_str());
  EXPECT_EQ(app::LoadReportFile(path, pane), app::LoadOutcome::Unreadable);
  EXPECT_EQ(app::LoadReportFile(testing::TempDir(), pane), app::LoadOutcome::Unreadable);  // a folder
  EXPECT_EQ(pane.lines, std::vector<std::string>{"旧的报告"});

  EXPECT_EQ(app::LoadFailureNotice(app::LoadOutcome::NotText, "图.png"),
            "文件“图.png”不是 UTF-8 或 GBK 编码的文本文件，无法打开。");
  EXPECT_EQ(app::LoadFailureNotice(app::LoadOutcome::Unreadable, "a.txt"), "无法读取文件“a.txt”。");
}

// A saved report reads back as the same lines, in either encoding.
TEST(ReportDocument, SavedInTheChosenEncoding) {
  birth::MemoryPane pane;
  pane.lines = {"你测算的三个字是:天雨人 解析如下...", "", "    签文"};
  EXPECT_EQ(app::ReportFileBytes(pane, app::TextEncoding::Gbk),
            "你测算的三个字是:天雨人 解析如下...\r\n\r\n    签文\r\n");
  EXPECT_EQ(app::ReportFileBytes(pane, app::TextEncoding::Utf8),
            gbk::ToUtf8("你测算的三个字是:天雨人 解析如下...\r\n\r\n    签文\r\n"));  // no mark
  const std::string path = testing::TempDir() + "report_saved.txt";
  for (auto encoding : {app::TextEncoding::Utf8, app::TextEncoding::Gbk}) {
    int error = -1;
    ASSERT_TRUE(app::SaveReportFile(path, pane, encoding, &error));
    EXPECT_EQ(app::DetectTextEncoding(ReadBytes(path)), encoding);
    birth::MemoryPane back;
    ASSERT_EQ(app::LoadReportFile(path, back), app::LoadOutcome::Loaded);
    EXPECT_EQ(back.lines, pane.lines);
  }
  std::remove(path.c_str());
}

TEST(ReportDocument, PrintLinkPage) {
  app::PrintLink link;
  EXPECT_DOUBLE_EQ(link.paperWidthMm, 215.9);
  EXPECT_DOUBLE_EQ(link.paperHeightMm, 279.4);
  EXPECT_DOUBLE_EQ(link.marginTopMm, 12.7);
  EXPECT_DOUBLE_EQ(link.headerMm, 6.35);
  EXPECT_DOUBLE_EQ(link.footerMm, 6.35);
}

}  // namespace
