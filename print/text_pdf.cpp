#include "print/text_pdf.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <QStringList>
#include <memory>

#include "platform/files.h"
#include "platform/gbk_qt.h"
#include "print/print_text.h"

namespace print {

namespace {

// Qt's own warnings (no runtime folder, a painter that cannot start) are not
// for the caller's user: the result says whether the file was written.
struct QuietQt {
  QuietQt() : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietQt() { qInstallMessageHandler(previous); }
  QtMessageHandler previous;
};

}  // namespace

bool WriteTextPdf(const std::vector<std::string>& lines, const std::string& path, const PrintLink& link,
                  std::string* why) {
  const QuietQt quiet;
  // Fonts and printing need an application object; a caller without one
  // gets one on the offscreen platform for the time of the printing.
  std::unique_ptr<QGuiApplication> app;
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zorvath";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  QStringList text;
  for (const std::string& line : lines) text << gbk::ToQString(line);
  const QByteArray pdf = TextPdf(text.join(QLatin1Char('\n')), PrintFont(link.fontPoints), PrintLinkPage(link));
  if (pdf.isEmpty()) {
    if (why) *why = "无法排版打印";
    return false;
  }
  int error = 0;
  if (!platform::WriteFileWhole(path, std::string_view(pdf.constData(), pdf.size()), &error)) {
    if (why) *why = platform::WriteErrorText(error);
    return false;
  }
  return true;
}

}  // namespace print
