"""Pictures of the 手相 topics (provisional: one per topic)."""
from placeholder import pictures_for

TITLES = ["认识手相图解", "五指长短藏玄机图", "看手相的注意事项", "各指节所代表的性格图", "幸福家庭婚姻线图",
          "掌型与人生图", "手掌各部位分析图", "嫁给有钱人分析图", "危险婚姻对象分析图", "10种手相透析你婚姻图",
          "手相揭开命运奥秘之一图", "手相揭开命运奥秘之二图"]


def pictures():
    return pictures_for("palm", TITLES)
