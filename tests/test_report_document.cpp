#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/core/report_document.h"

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

TEST(ReportDocument, LoadReplacesThePaneOrClearsItOnFailure) {
  const std::string path = testing::TempDir() + "report_document_test.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << "【八字】\r\n甲子 乙丑\r\n";
  }
  birth::MemoryPane pane;
  pane.Append("旧的报告");
  ASSERT_TRUE(app::LoadReportFile(path, pane));
  EXPECT_EQ(pane.lines, (std::vector<std::string>{"【八字】", "甲子 乙丑"}));
  EXPECT_FALSE(pane.shown);  // visibility is not touched

  std::remove(path.c_str());
  EXPECT_FALSE(app::LoadReportFile(path, pane));
  EXPECT_TRUE(pane.lines.empty());

  pane.Append("x");
  EXPECT_FALSE(app::LoadReportFile(testing::TempDir(), pane));  // a folder cannot be read
  EXPECT_TRUE(pane.lines.empty());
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
