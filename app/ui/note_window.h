// The note window and the picture-topic window: small modeless windows that
// read nothing from the main window.  Each command opens a new one; each is
// released when it closes.
#pragma once

#include <QWidget>

#include <string>

#include "app/core/notes.h"

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace ui {

// TFrmNote: one read-only text pane over the whole window.
class NoteWindow : public QWidget {
  Q_OBJECT

 public:
  explicit NoteWindow(QWidget* parent = nullptr);
  // Puts the note in the pane and its title in the caption.
  void SetNote(const app::NoteText& note);
  QPlainTextEdit& Pane() { return *pane_; }

 private:
  QPlainTextEdit* pane_;
};

// Looks the note up and shows it in a new window.  A failed lookup ends the
// command silently and shows no window.
NoteWindow* ShowNote(const std::string& key, QWidget* parent);

// TImageInfoLoad: fifteen pages, one shown at a time, each a picture over a
// text pane, and a strip of page buttons along the bottom.
class PictureTopicWindow : public QWidget {
  Q_OBJECT

 public:
  PictureTopicWindow(const std::string& title, int family, QWidget* parent = nullptr);

  const app::TopicPages& Pages() const { return pages_; }
  int VisiblePage() const;  // 1-based
  QPushButton* PageButton(int k) const { return pageButtons_[k - 1]; }
  QPushButton* Button(const char* gbkCaption) const;

 private:
  void ShowPage(int k);

  app::TopicPages pages_;
  QStackedWidget* stack_;
  QPushButton* pageButtons_[app::TopicPages::kMaxPages] = {};
};

PictureTopicWindow* ShowPictureTopic(const std::string& title, int family, QWidget* parent);

}  // namespace ui
