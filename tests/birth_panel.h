// The input panel of a birth as the tests fill it: 张三, blood type A型,
// minute 0, solar calendar, unless a test says otherwise.
#pragma once

#include "birth/birth_input.h"

namespace birth_test {

inline birth::BirthInputPanel BirthPanel(const char* y, const char* m, const char* d,
                                       const char* hour = "子 0", const char* blood = "A型") {
  birth::BirthInputPanel p;
  p.nameA = "张";
  p.nameB = "三";
  p.xuxing = blood;
  p.sYear = y;
  p.sMonth = m;
  p.sDay = d;
  p.sHour = hour;
  p.fengzhong = "0";
  return p;
}

}  // namespace birth_test
