"""Pictures of the 面相 topics."""
from placeholder import pictures_for

TITLES = ["面型分析", "额形分析", "眉形分析", "下颚分析", "耳形分析", "鼻形分析", "眼形分析", "嘴唇分析",
          "不得不爱的女人", "不如不娶的女人", "敬而远之型男人", "托付终身型男人", "不如别跟的老板",
          "不能错过的人才", "最不听话的员工", "面相十二宫部位解密图", "面相小人图", "麻衣神相十二宫解释",
          "旺夫运最强的女人面相图", "最得宠的女人面相特点"]


def pictures():
    import placeholder
    placeholder.DIAGRAMS["face"] = placeholder.DIAGRAMS["mole"]
    return pictures_for("face", TITLES)
