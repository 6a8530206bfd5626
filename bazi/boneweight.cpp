/*
 * Turns a lunar birth into a bone-weight reading on the dream database. Four statements read the
 * weights of the year, month, day and hour, and their sum becomes a two-character key. A fifth
 * statement fetches the verse and explanation for that key. One query object serves all five,
 * reset by SetSql before each. BoneWeightLine runs the whole sequence under the Stop failure
 * style, so any database error aborts the calling report instead of returning text.
 */
#include "bazi/boneweight.h"

#include "bazi/tally.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace bazi {
namespace {

std::string ReadBoneWeight(int lunarYear, int lunarMonth, int lunarDay, int hour, int mode) {
  textdb::Query q(textdb::DreamDbConnection());
  const std::string statements[4] = {
      BoneWeightStatement(BonePart::Year, lunarYear),
      BoneWeightStatement(BonePart::Month, lunarMonth),
      BoneWeightStatement(BonePart::Day, lunarDay),
      BoneWeightStatement(BonePart::Hour, hour),
  };
  double sum = 0;
  for (const std::string& sql : statements) {
    q.SetSql(sql);  // closes the previous result
    q.Open();
    if (!q.Eof()) sum += q.Fields(0).AsFloat();  // a missing row weighs 0
  }
  const std::string key = BoneWeightKey(sum);
  q.SetSql(BoneVerseStatement(key));
  q.Open();
  // With no verse row, every mode, including the weight line of mode 0, returns empty.
  if (q.Eof()) return "";
  switch (mode) {
    case 0: {
      // The key "45" gives "4两5钱". The key "50" has a second character of "0", so it gives just
      // "5两".
      const std::string first = key.substr(0, 1);
      const std::string second = key.size() > 1 ? key.substr(1, 1) : "";
      if (second != "0") return "你的骨重为：" + first + "两" + second + "钱";
      return "你的骨重为：" + first + "两";
    }
    case 1:
      return "骨重诗评：" + gbk::Trim(q.FieldByName("content").AsString());
    case 2:
      return "骨重解评：" + gbk::Trim(q.FieldByName("content2").AsString());
    default:
      return "";
  }
}

}  // namespace

std::string BoneWeightStatement(BonePart part, int key) {
  const std::string k = textdb::Quoted(std::to_string(key));
  switch (part) {
    case BonePart::Year:
      return "Select weight from chenggu1 where year =" + k;
    case BonePart::Month:
      return "Select weight from chenggu2 where month2 =" + k;
    case BonePart::Day:
      return "Select weight from chenggu3 where day2 =" + k;
    default:
      return "Select weight from chenggu4 where time =" + k;
  }
}

std::string BoneVerseStatement(const std::string& weightKey) {
  return "Select content,content2 from chenggu where weight =" + textdb::Quoted(weightKey);
}

std::string BoneWeightKey(double sum) {
  // A sum of 4.5 prints as "4.5", and characters 0 and 2 give "45". A whole sum such as 5 prints
  // as "5" and gets "0" appended.
  const std::string text = ShortestDecimal(sum);
  if (text.size() == 1) return text + "0";
  std::string key(1, text[0]);
  if (text.size() >= 3) key += text[2];
  return key;
}

std::string BoneWeightLine(int lunarYear, int lunarMonth, int lunarDay, int hour, int mode) {
  // Every failure of the five statements aborts the calling report silently.
  return textdb::RunStyled<std::string>(textdb::FailStyle::Stop, "", [&] {
    return ReadBoneWeight(lunarYear, lunarMonth, lunarDay, hour, mode);
  });
}

}  // namespace bazi
