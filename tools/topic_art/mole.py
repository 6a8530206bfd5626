"""Pictures of the 痣相 topics (provisional: one per topic)."""
from placeholder import pictures_for

TITLES = ["额头凶痣化解方法", "痣相与旺妻好男人", "痣相与旺夫老婆相", "痣相与财富运", "痣相与有福女",
          "男女面痣图"]


def pictures():
    return pictures_for("mole", TITLES)
