// Notes: short texts of the notes table `Noter` that the note commands show
// in a window of their own, and the page keeping of the picture-topic window.
#pragma once

#include <string>

namespace app {

struct NoteText {
  std::string title;  // GBK; "算命" when the key has no row
  std::string text;   // GBK, may hold line breaks
};

// Looks the note up by its key ("a1" ...).  A key without a row gives the
// title "算命" and no text.  A failure of the lookup ends the running command
// silently (textdb::SilentAbort).
NoteText LookupNote(const std::string& key);
// Its statement on the birth database.
std::string NoteStatement(const std::string& key);

// Current page p of a picture topic with n pages (n >= 1), pages counted
// from 1.
class TopicPages {
 public:
  static constexpr int kMaxPages = 15;

  explicit TopicPages(int count = 1);
  int Count() const { return count_; }
  int Current() const { return current_; }
  // Whether page button k (1..15) can be pressed.
  bool Enabled(int k) const { return k >= 1 && k <= count_; }

  void First() { current_ = 1; }
  void Last() { current_ = count_; }
  void Previous() {
    if (current_ > 1) --current_;
  }
  void Next() {
    if (current_ < count_) ++current_;
  }
  // A page button: pages beyond the topic's count are refused.
  void Go(int k) {
    if (Enabled(k)) current_ = k;
  }

 private:
  int count_;
  int current_ = 1;
};

}  // namespace app
