// The note window and the picture-topic window: small modeless windows that
// read nothing from the main window.  Each command opens a new one; each is
// released when it closes.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

#include <string>
#include <vector>

#include "app/core/notes.h"
#include "app/core/picture_topics.h"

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

// A page's picture: an SVG drawing of the topic pictures (embedded under
// ":/topics/"), scaled to the widget and painted at the screen's pixel
// density, so it stays sharp on any screen.
class TopicPicture : public QWidget {
  Q_OBJECT

 public:
  // `picture` names the file under data/topics/ ("face/shape-guo.svg").
  TopicPicture(const std::string& picture, QWidget* parent);
  bool IsValid() const { return renderer_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};

// TImageInfoLoad: fifteen pages, one shown at a time, each a picture over a
// text pane, and a strip of page buttons along the bottom.  A topic shows its
// own pages; the pages beyond its count stay empty and their buttons
// disabled.
class PictureTopicWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PictureTopicWindow(const std::string& title, QWidget* parent = nullptr);

  const app::TopicPages& Pages() const { return pages_; }
  int VisiblePage() const;  // 1-based
  QPushButton* PageButton(int k) const { return pageButtons_[k - 1]; }
  QPushButton* Button(const char* gbkCaption) const;
  // The picture and the text pane of page k (1..Pages().Count()).
  TopicPicture* Picture(int k) const;
  QPlainTextEdit* Text(int k) const;

 private:
  void ShowPage(int k);

  std::vector<app::PicturePage> content_;
  app::TopicPages pages_;
  QStackedWidget* stack_;
  QPushButton* pageButtons_[app::TopicPages::kMaxPages] = {};
};

PictureTopicWindow* ShowPictureTopic(const std::string& title, QWidget* parent);

}  // namespace ui
