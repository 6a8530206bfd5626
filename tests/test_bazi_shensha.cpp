#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <map>

#include "bazi/shensha.h"
#include "platform/sha256.h"
#include "platform/system.h"
#include "textdb/manifest.h"

namespace {

namespace fs = std::filesystem;
using bazi::FourPillars;
using bazi::Pillar;

// A program folder with a shensha folder holding the given files (GBK text).
class ShenshaFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorvath_shensha_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "shensha");
    programDir_.emplace(dir_.string());
    for (const char* name : {"niangan.txt", "nianzhi.txt", "yuezhi.txt", "rigan.txt", "rizhi.txt",
                             "rizhu.txt", "rizhus.txt"})
      Write(name, "");
  }
  void TearDown() override {
    programDir_.reset();
    fs::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "shensha" / name, std::ios::binary) << text;
  }
  static Pillar P(int stem, int branch) { return Pillar{stem, branch}; }

  fs::path dir_;
  std::optional<platform::ScopedProgramDir> programDir_;
};

TEST_F(ShenshaFolder, ParsesLabelEntriesAndTheTenByteValueLimit) {
  const bazi::ShenshaRule r =
      bazi::ParseShenshaLine("天乙 甲戊庚:丑未, 乙己:子申 ,,无冒号,丙:子丑寅卯辰巳午");
  EXPECT_EQ(r.label, "天乙");
  ASSERT_EQ(r.entries.size(), 4u);
  EXPECT_EQ(r.entries[0].key, "甲戊庚");
  EXPECT_EQ(r.entries[0].value, "丑未");
  EXPECT_EQ(r.entries[1].key, "乙己");
  EXPECT_EQ(r.entries[2].key, "");
  EXPECT_EQ(r.entries[2].value, "无冒号");
  EXPECT_EQ(r.entries[3].value, "子丑寅卯辰");  // cut to ten bytes

  // Entries after the 21st comma are ignored.
  std::string line = "测试 ";
  for (int i = 0; i < 25; ++i) line += "甲:子,";
  EXPECT_EQ(bazi::ParseShenshaLine(line).entries.size(), 21u);
}

TEST_F(ShenshaFolder, YearStemRuleMatchesTheTargetBranch) {
  Write("niangan.txt", "天乙 甲戊庚:丑未,乙己:子申\r\n");
  EXPECT_EQ(bazi::YearStemStars("庚", "丑"), "天乙");
  EXPECT_EQ(bazi::YearStemStars("庚", "未"), "天乙");
  EXPECT_EQ(bazi::YearStemStars("庚", "子"), "");
  EXPECT_EQ(bazi::YearStemStars("丙", "丑"), "");
  // A GBK byte pair straddling two characters is no match: 甲子 holds D7 D7.
  Write("niangan.txt", "测试 甲子:甲子\n");
  EXPECT_EQ(bazi::YearStemStars("鬃", "甲子"), "");
}

TEST_F(ShenshaFolder, YearBranchLinesDependOnDirectionAndComputedStarsFollow) {
  std::string text;
  for (int i = 1; i <= 15; ++i) {
    static const char* kLabels[] = {"一一", "二二", "三三", "四四", "五五", "六六", "七七", "八八",
                                    "九九", "十十", "甲甲", "乙乙", "丙丙", "丁丁", "戊戊"};
    text += std::string(kLabels[i - 1]) + " 子:午\n";
  }
  Write("nianzhi.txt", text);
  const std::string forward = bazi::YearBranchStars("子", "午", false);
  EXPECT_NE(forward.find("三三"), std::string::npos);
  EXPECT_EQ(forward.find("四四"), std::string::npos);
  EXPECT_EQ(forward.find("戊戊"), std::string::npos);
  const std::string backward = bazi::YearBranchStars("子", "午", true);
  EXPECT_EQ(backward.find("三三"), std::string::npos);
  EXPECT_NE(backward.find("四四"), std::string::npos);
  // 子 year: 披麻 on 戌, 吊客 on 寅, 丧门 on 卯.
  EXPECT_EQ(bazi::YearBranchStars("子", "戌", false), "披麻");
  EXPECT_EQ(bazi::YearBranchStars("子", "寅", false), "吊客");
  EXPECT_EQ(bazi::YearBranchStars("子", "卯", false), "丧门");
  // An empty file gives nothing, not even the computed stars.
  Write("nianzhi.txt", "");
  EXPECT_EQ(bazi::YearBranchStars("子", "戌", false), "");
}

TEST_F(ShenshaFolder, DayBranchUsesSevenLinesAndDayPillarEmptyValues) {
  std::string text;
  for (int i = 0; i < 8; ++i) text += (i == 7 ? "八八 " : "一一 ") + std::string("午:子\n");
  Write("rizhi.txt", text);
  EXPECT_EQ(bazi::DayBranchStars("午", "子"), "一一 一一 一一 一一 一一 一一 一一");
  Write("rizhu.txt", "魁罡 庚辰:,庚戌:,壬辰:,戊戌:\n");
  EXPECT_EQ(bazi::DayPillarStars("庚辰", "甲子"), "魁罡");
  EXPECT_EQ(bazi::DayPillarStars("庚午", "甲子"), "");
}

TEST_F(ShenshaFolder, LineJoinsTheKindsAndHourLineLeavesOutDayHourStars) {
  Write("rizhu.txt", "魁罡 庚辰:,庚戌:\n");
  Write("rizhus.txt", "时墓 庚辰:丙戌\n");
  FourPillars c;
  c.year = P(0, 0);
  c.month = P(2, 2);
  c.day = P(6, 4);   // 庚辰
  c.hour = P(2, 10);  // 丙戌
  EXPECT_EQ(bazi::SpiritStarLine(0, c), "魁罡 时墓");
  EXPECT_EQ(bazi::SpiritStarLine(3, c), "魁罡");
  // A missing file ends the report with an error.
  fs::remove(dir_ / "shensha" / "rigan.txt");
  EXPECT_THROW(bazi::SpiritStarLine(0, c), bazi::ShenshaFileError);
}

}  // namespace

namespace {

// A rule file that is missing or is a folder gives the rule-file message,
// never the text of the library that tried to read it.
TEST_F(ShenshaFolder, UnreadableRuleFileGivesTheRuleFileMessage) {
  const struct {
    const char* what;
    void (*damage)(const fs::path&);
  } cases[] = {
      {"missing", [](const fs::path& f) { fs::remove(f); }},
      {"folder", [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       }},
  };
  for (const auto& c : cases) {
    c.damage(dir_ / "shensha" / "rigan.txt");
    try {
      bazi::DayStemStars("甲", "子");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const bazi::ShenshaFileError& e) {
      EXPECT_STREQ(e.what(), "无法读取神煞规则文件 rigan.txt") << c.what;
    }
    fs::remove_all(dir_ / "shensha" / "rigan.txt");
  }
}

}  // namespace

namespace {

// With a manifest beside the program, every reading of a rule file compares
// its bytes: one changed byte stops the reading with a message naming the
// file, before any star is matched.
TEST_F(ShenshaFolder, ChangedRuleFileIsRefusedEachTimeItIsRead) {
  const std::string rules = "天乙 甲戊庚:丑未\n";
  Write("niangan.txt", rules);
  std::vector<textdb::ManifestEntry> entries;
  for (const char* name : {"niangan.txt", "nianzhi.txt", "yuezhi.txt", "rigan.txt", "rizhi.txt", "rizhu.txt",
                           "rizhus.txt"}) {
    const std::string bytes = name == std::string("niangan.txt") ? rules : "";
    entries.push_back({std::string("shensha/") + name, bytes.size(), platform::Sha256Hex(bytes)});
  }
  std::ofstream(dir_ / "manifest.sha256", std::ios::binary) << textdb::ManifestText(entries);
  EXPECT_EQ(bazi::YearStemStars("甲", "丑"), "天乙");

  Write("niangan.txt", "天乙 甲戊庚:丑寅\n");  // as long as before, one byte changed
  try {
    bazi::YearStemStars("甲", "丑");
    ADD_FAILURE() << "a changed rule file was read";
  } catch (const bazi::ShenshaFileError& e) {
    EXPECT_STREQ(e.what(), "神煞规则文件已损坏：shensha/niangan.txt 的内容与安装时不符（请重新安装本软件）");
  }
  Write("niangan.txt", rules);
  EXPECT_EQ(bazi::YearStemStars("甲", "丑"), "天乙");
}

}  // namespace
