"""Pictures of the 风水 topics (provisional: one per topic)."""
from placeholder import pictures_for

TITLES = ["卧室风水与爱情", "催旺桃花的布局", "床位摆放与婚姻", "镜子与夫妻感情", "旺姻缘的植物",
          "婚房布置宜忌", "家居风水开运方法", "财神摆放指南", "随意改房对风水影响", "装修颜色与风水吉凶",
          "客厅招财布局", "最常见风水煞气及解救方法", "除夕家居风水摆设与新年运", "6种类型的住宅学会驱邪避凶",
          "家居装饰吉祥物的悬挂方法", "居家好风水的15件宝贝"]


def pictures():
    return pictures_for("fengshui", TITLES)
