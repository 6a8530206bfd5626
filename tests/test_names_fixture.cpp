/*
 * Builds the small databases the name tests read, in the given test folder. Scrambled stores a
 * reading in the form the lookups expect, using the shared textdb scramble key and cycle count.
 * WriteNameDatabases fills VelFile.dll and VelBirth.dll in one SQL batch each. Only sancai.content
 * and namefx.content are stored scrambled; every other text is plain.
 */
#include "tests/test_names_fixture.h"

#include "textdb/scramble.h"

namespace names_test {

std::string Scrambled(const std::string& plain) {
  return textdb::ScrambleText(plain, textdb::kScrambleKey, textdb::kScrambleCycles);
}

void WriteNameDatabases(const textdb_test::DbFolder& dir) {
  // The scrambled form is hexadecimal, so it holds no quote and can be spliced between single
  // quotes as an SQL literal without escaping.
  const auto s = [](const char* plain) { return "'" + Scrambled(plain) + "'"; };
  // Some values have spaces around them (' 田阳 ', ' 十四之详解 ') so trimming can be checked, and the
  // grade column djc decides which sancai keys count as best (grade 1).
  dir.Exec("VelFile.dll",
           // Stroke counts (not the real ones): 李 is listed twice, the first
           // row counts.  mingzi marks the rows of characters good for names:
           // 25 has no row, 32 only one of other characters.
           "create table bihua (num TEXT, hanzi TEXT, mingzi INTEGER);"
           "insert into bihua values ('4', '王', 1), ('5', ' 田阳 ', 1), ('5', '甲', 0), ('6', '欧', 1),"
           " ('7', '李司', 1), ('9', '亮', 1), ('10', '马', 1), ('11', '徒', 1), ('13', '李', 0),"
           " ('1', '乙', 1), ('26', '鹏', 1), ('30', '凤', 1), ('31', '麟', 1), ('32', '龘', 0);"
           "create table \"81\" (num INTEGER, yy TEXT, jx TEXT, \"as\" TEXT, content TEXT);"
           "insert into \"81\" values (8, '八之象', '（吉）', '八之暗示', '八之详解'),"
           " (12, '十二之象', '（凶）', '十二之暗示', '十二之详解'),"
           " (14, '十四之象', '（凶）', '十四之暗示', ' 十四之详解 '),"
           " (21, '二十一之象', '（吉）', '二十一之暗示', '二十一之详解');"
           "create table sancai (title TEXT, djc INTEGER, content TEXT);"
           "insert into sancai values"
           " ('金木火', 4, " + s("金木火之评语") + "), ('金金金', 9, " + s("金金金") + "),"
           " ('金土土', 1, " + s("金土土") + "), ('金水木', 1, " + s("金水木") + "),"
           " ('木土土', 1, " + s("木土土") + "), ('木土金', 1, " + s("木土金") + "),"
           " ('木木木', 2, " + s("木木木") + ");"
           "create table sancai2009 (title TEXT, yy TEXT);"
           "insert into sancai2009 values ('金木火', '  金木火之诱导力'||char(13)||char(10));"
           "create table namefx (num TEXT, content TEXT);"
           "insert into namefx values ('8', " + s("八之评") + "), ('12', " + s("十二之评") + "),"
           " ('14', " + s("十四之评") + "), ('21', " + s("二十一之评") + ")");
  // The xing rows cover a CR LF inside an intro, a doubled quote (O'Neil) and a padded surname ('
  // 赵 ').
  dir.Exec("VelBirth.dll",
           "create table xing (id INTEGER, xingl TEXT, intro TEXT);"
           "insert into xing values (1, '李', '  李姓源流'||char(13)||char(10)||'第二行 '),"
           " (2, '张', '张姓源流'), (3, 'O''Neil', '带引号的姓'), (4, ' 赵 ', '赵姓源流');");
}

}  // namespace names_test
