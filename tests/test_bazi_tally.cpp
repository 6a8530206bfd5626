/*
 * Checks three helpers of the chart. CountElements counts fixed positions of an element line and
 * writes each element's share in its shortest decimal form. HiddenStems is a table of stems per
 * row. BoneWeightKey turns a bone-weight sum into the two-character key of the chenggu table.
 */
#include <gtest/gtest.h>

#include "bazi/boneweight.h"
#include "bazi/tally.h"

namespace {

TEST(CountElements, CountsTheFixedPositionsAndFormsShortestShares) {
  EXPECT_EQ(bazi::CountElements("金木   水火   土金   木水"),
            "金:占2个 0.25, 木:占2个 0.25, 水:占2个 0.25, 火:占1个 0.125, 土:占1个 0.125.");
  EXPECT_EQ(bazi::CountElements("木木   木木   木木   木木"),
            "金:占0个 0, 木:占8个 1, 水:占0个 0, 火:占0个 0, 土:占0个 0.");
  // A lookup that found nothing shifts every later piece; a short text
  // simply counts fewer pieces.
  EXPECT_EQ(bazi::CountElements("木   水火   土金   木水"),
            "金:占1个 0.125, 木:占1个 0.125, 水:占1个 0.125, 火:占1个 0.125, 土:占0个 0.");
  EXPECT_EQ(bazi::CountElements(""), "金:占0个 0, 木:占0个 0, 水:占0个 0, 火:占0个 0, 土:占0个 0.");
}

TEST(HiddenStems, RowOrderDecidesTheLines) {
  EXPECT_STREQ(bazi::HiddenStems[1], "癸辛己");
  EXPECT_STREQ(bazi::HiddenStems[0], "癸");
  EXPECT_STREQ(bazi::HiddenStems[6], "己丁");
}

// The key takes the first and third characters of the printed sum: 4.4 gives "44" and 10.2 gives
// "1.". Whole numbers such as 5 and 0 still yield two characters.
TEST(BoneWeightKey, TakesTheFirstAndThirdCharacters) {
  struct Case { double sum; const char* key; } cases[] = {
      {1.2 + 0.9 + 1.5 + 0.8, "44"}, {5, "50"}, {4.5, "45"}, {2.1, "21"}, {7.1, "71"},
      {10.2, "1."}, {0, "00"},
  };
  for (const auto& c : cases) EXPECT_EQ(bazi::BoneWeightKey(c.sum), c.key) << c.sum;
}

}  // namespace
