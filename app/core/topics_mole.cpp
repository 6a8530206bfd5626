/*
 * Holds the topic table of the menu 痣相: six topics, each a single page that pairs an SVG path
 * under data/topics with its text, in menu order.
 */
#include "app/core/picture_topics_data.h"

namespace app {

// The topics of the menu 痣相: for now one page each, with a drawing of its own.
const TopicTable& MoleTopics() {
  // A function-local static built on the first call, so every caller gets the same table, and the
  // pointers that the picture-topic index keeps into it stay valid.
  static const TopicTable topics = {
      {"额头凶痣化解方法",
       {{"mole/placeholder-01.svg",
         "额头为天庭，痣生于额中且色暗无光者，旧说主事业多阻、少年多波折。化解之道，"
         "在于修身养性、广积善缘，亦可于日常多着浅色衣物、保持额头光洁。痣相只为参考，"
         "勤勉为人方是改运之本。"}}},
      {"痣相与旺妻好男人",
       {{"mole/placeholder-02.svg",
         "男子耳垂有痣者，重情义，善待妻子；眉中藏痣者，聪明而有福，能得贤妻；手心有痣者，"
         "掌中握财，家道兴旺。此类男子多顾家体贴，能与妻子共创家业。"}}},
      {"痣相与旺夫老婆相",
       {{"mole/placeholder-03.svg",
         "女子眉中有痣者，能助丈夫事业；耳垂有痣者，孝顺持家；下巴有痣而色泽红润者，"
         "晚运佳，家宅安宁。此等女子多贤淑能干，是丈夫的得力助手。"}}},
      {"痣相与财富运",
       {{"mole/placeholder-04.svg",
         "鼻头生痣、色泽明润者，财运亨通，但宜防破财；耳垂生痣者，财源稳定；"
         "手心有痣者主有财可握；肚脐附近生痣者，旧说为富贵之兆。凡善痣宜色正而有光，"
         "凶痣则色暗无光。"}}},
      {"痣相与有福女",
       {{"mole/placeholder-05.svg",
         "女子眉尾有痣者，多才多艺；嘴角有痣者，口福深厚，衣食无忧；颈后有痣者，"
         "一生多得贵人相助。善痣生于隐处者为佳，生于面部显处者宜仔细辨别。"}}},
      {"男女面痣图",
       {{"mole/placeholder-06.svg",
         "面部之痣，各有所主：额中主事业，眉中主兄弟与财，眼尾主感情，鼻翼主财库，"
         "人中主子女，唇边主口福，颧上主权势，下巴主晚运。痣以黑如漆、红如朱、白如玉为善，"
         "色杂而暗者为恶。"}}},
  };
  return topics;
}

}  // namespace app
