// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <deque>

namespace quorvi {

// Says short texts to a screen reader, one after the other, as announcements
// (a Notification object that becomes shown, which Orca speaks at once).
// Nothing of it is drawn.
//
// A braille display shows the same sentence: Orca flashes the text of the
// labels inside a notification that becomes shown, and nothing of its name,
// so the notification holds one line of text for the display (brailleLine).
// A text only for the display (flash) comes the same way, in a notification
// with no name: Orca then speaks nothing, and what was already heard is not
// heard twice.
//
// Orca drops an announcement that comes in the same moment as a focus move
// or a changed text, so each one waits a little after it is asked for, and
// the next one waits until the previous has had time to be heard.
//
// Play can run ahead of speech (a key held down on a cell that is refused, a
// quick hand): then only the latest announcements wait, and the oldest, out
// of date by the time they could be said, are dropped. Without the bound
// what waits would grow for as long as play stays ahead.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDelayMs = 350;
  static constexpr int kGapMs = 900;
  // About nine seconds of speech.
  static constexpr std::size_t kMaxPending = 10;
  // The property of brailleLine() that holds the sentence shown.
  static const char* const kBrailleText;

  explicit Announcer(QWidget* window);

  void announce(const QString& text);
  // Shows text on a braille display, as an announcement would, unspoken.
  void flash(const QString& text);
  // What is waiting to be said, oldest first; for tests.
  std::deque<QString> pending() const;
  // The object whose showing is spoken.
  QWidget* notification() const { return notification_; }
  // The line inside it whose text Orca flashes on a braille display.
  QWidget* brailleLine() const { return brailleLine_; }

 signals:
  // Emitted as the text is handed to the screen reader.
  void announced(const QString& text);
  // Emitted as a text only for the display is handed to the screen reader.
  void flashed(const QString& text);

 private:
  // What one showing of the notification carries: the sentence said (none
  // for a flash) and the line shown.
  struct Showing {
    QString said;
    QString shown;
  };

  void ask(Showing showing);
  void sayNext();

  QWidget* notification_;
  QWidget* brailleLine_;
  std::deque<Showing> pending_;
  QTimer timer_;
  QElapsedTimer sinceLast_;
};

}  // namespace quorvi
