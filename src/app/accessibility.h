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
#include <string>

#include "board/board.h"
#include "steps/exercise_events.h"

namespace quorvi {

// What a screen reader learns of the window beyond what its widgets tell by
// themselves. Nothing here is drawn: it lives in the accessibility layer.
//
// Cells are read by their value and their place. A number's name is its
// caption; an operator's name is its mathematical sign ("+", "−" U+2212,
// "×", "÷", "="), which the speech layer reads in the user's language ("più",
// "meno", "per", "diviso", "uguale") and a braille display shows as the sign,
// where the captions' "-", "x" and ":" would be read as a dash, a letter and
// a colon. A cell's role is one whose description Orca speaks, so its place,
// "riga 1, colonna 3", is heard with it (a label's description is dropped).
// The cells of a row are grouped in a container named after the row, "Riga
// 2", which Orca names when the focus moves into another row.

// Installs the window's accessible interfaces. Call once the QApplication
// exists and before any interface of the window's widgets is asked for
// (Qt caches an interface on first use); later calls do nothing.
void installAccessibility();

// The accessible name of a cell with this caption.
QString accessibleCaption(const QString& caption);
// A caption in Italian words: "x" is "per"; a number stays as it is.
QString spokenCaption(const std::string& caption);
// Row r as it stands on the board, in words, up to its "=":
// "17 più 12 meno 4 uguale".
QString spokenRow(const Board& board, int r);

// How to play from the keyboard, read with the level choice.
QString keyboardInstructions();
// A question in words: "18 diviso 3 uguale", "dall'inizio più 7 uguale",
// "totale uguale".
QString spokenQuestion(const Question& question);

// Says short texts to a screen reader, one after the other, as announcements
// (a Notification object that becomes shown, which Orca speaks at once).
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

  explicit Announcer(QWidget* window);

  void announce(const QString& text);
  // What is waiting to be said, oldest first; for tests.
  const std::deque<QString>& pending() const { return pending_; }

 signals:
  // Emitted as the text is handed to the screen reader.
  void announced(const QString& text);

 private:
  void sayNext();

  QWidget* notification_;
  std::deque<QString> pending_;
  QTimer timer_;
  QElapsedTimer sinceLast_;
};

// The core's moments as a screen reader hears them. The question goes into
// the answer box's description before the box takes the focus, so it is
// read with the box; the other moments are announced.
class ExerciseSpeech final : public ExerciseEvents {
 public:
  ExerciseSpeech(const Board& board, Announcer& announcer, QWidget& answerBox)
      : board_(board), announcer_(announcer), answerBox_(answerBox) {}

  void exerciseStarted() override;
  void questionAsked(const Question& question) override;
  void wrongAnswer() override;
  void choiceRefused(Refusal why) override;
  void rowStarted(int row) override;
  void exerciseFinished(std::int32_t result) override;

 private:
  const Board& board_;
  Announcer& announcer_;
  QWidget& answerBox_;
};

}  // namespace quorvi
