// The intelligence texts of the twelve signs, compiled into the program.
#pragma once

namespace constellation {

// One text per sign, in the order of kSignNames (calendar/sign.h:
// 白羊座, 金牛座, 双子座, 巨蟹座, 狮子座, 处女座, 天秤座, 天蝎座, 射手座,
// 摩羯座, 水瓶座, 双鱼座).  Each is about 200 bytes of GBK and begins
// "智商：" + the sign's value written three characters wide (a blank before
// a two-digit value) + "。", then a short prose reading of how the sign uses
// its intelligence.  Values: 白羊 80, 金牛 110, 双子 130, 巨蟹 90, 狮子 100,
// 处女 105, 天秤 95, 天蝎 120, 射手 125, 摩羯 90, 水瓶 102, 双鱼 75.
// 摩羯座 reads the very text of 巨蟹座: its slot must hold that same text
// (IqText answers 摩羯座 from the 巨蟹座 slot in any case).
extern const char* const kIqTexts[12];

}  // namespace constellation
