// Every box and list of the windows that takes typed text refuses what the
// program cannot hold: a character GBK lacks never reaches a reading as "?".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

#include <memory>
#include <vector>

#include "app/ui/dlg_almanac.h"
#include "app/ui/dlg_divination.h"
#include "app/ui/dlg_names_change.h"
#include "app/ui/dlg_names_netname.h"
#include "app/ui/dlg_names_origin.h"
#include "app/ui/dlg_numbers.h"
#include "app/ui/main_window.h"
#include "tests/window_test.h"

namespace {

TEST(TextBoxes, EveryTypedBoxRefusesTextGbkCannotHold) {
  window_test::StartApplication();
  std::vector<std::unique_ptr<QWidget>> windows;
  windows.emplace_back(new ui::MainWindow);
  windows.emplace_back(new ui::AlmanacWindow);
  windows.emplace_back(new ui::SurnameOriginDialog(nullptr));
  windows.emplace_back(new ui::NameChangeDialog("\xC0\xEE", nullptr));  // 李
  windows.emplace_back(new ui::NetNameDialog(nullptr));
  windows.emplace_back(new ui::NumberWindow(numbers::NumberDialogKind::Other));
  windows.emplace_back(new ui::NumberWindow(numbers::NumberDialogKind::Mobile));
  windows.emplace_back(new ui::QQPairWindow);
  windows.emplace_back(new ui::CezhiWindow);
  windows.emplace_back(new ui::FingerprintWindow);

  int boxes = 0;
  for (const auto& w : windows) {
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
      if (box->isReadOnly()) continue;
      // A list's own line edit carries the list's validator.
      const auto* list = qobject_cast<QComboBox*>(box->parentWidget());
      const QString where = w->metaObject()->className() + QStringLiteral(" ") +
                            (list ? list->objectName() : box->objectName());
      const QValidator* v = box->validator();
      ASSERT_NE(v, nullptr) << where.toStdString();
      ++boxes;
      // An emoji, a character beyond the basic plane, one of the first
      // extension GBK lacks, and a Hangul syllable.
      for (const char32_t c : {U'\U0001F600', U'\U00020000', U'\u3400', U'\uAC00'}) {
        QString text = QString::fromUcs4(&c, 1);
        int pos = 0;
        EXPECT_EQ(v->validate(text, pos), QValidator::Invalid)
            << where.toStdString() << " U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
  EXPECT_GT(boxes, 10);
}

}  // namespace
