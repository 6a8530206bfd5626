// Printing of plain text, for the window and the command-line tool alike:
// the coin-hexagram dialog prints its reading on A4, a report is printed on
// the page of the report pane's print link.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QString>

#include "print/print_link.h"

class QPrinter;

namespace print {

// The page of a print link: its paper, orientation and margins.
QPageLayout PrintLinkPage(const PrintLink& link);

// The Song face at `points`, for paper.
QFont PrintFont(int points);

// Prints text on the printer at once, on `page` (the header and footer
// spaces inside the margins stay empty): the lines wrapped at the margin and
// broken over pages.  `font` is taken at its point size.  False when the
// printer cannot be started or fails.
bool PrintText(QPrinter& printer, const QString& text, const QFont& font, const QPageLayout& page);

// The same printed into the bytes of a PDF document, which the caller then
// writes whole (platform/files.h); empty when the printing fails.
QByteArray TextPdf(const QString& text, const QFont& font, const QPageLayout& page);

}  // namespace print
