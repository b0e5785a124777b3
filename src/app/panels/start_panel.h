// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "steps/exercise_events.h"

class QFrame;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quorvi {

class ExerciseSession;
class RadioGroup;

// What starts an exercise: the start panel (Panel1: its two hints, the level
// choice livello, OK as BitBtn2), shown until the first exercise starts and
// never again, and "continua", shown when an exercise is finished, with the
// keyboard on it so Enter starts the next one at the same level.
class StartPanel final : public QObject, public ExerciseEvents {
  Q_OBJECT

 public:
  // Its widgets are laid over `board`.
  StartPanel(ExerciseSession& session, QWidget* board, QObject* parent);

  RadioGroup* levels() const { return livello; }
  QPushButton* okButton() const { return BitBtn2; }
  QPushButton* continuaButton() const { return continua; }

  void exerciseStarted() override;
  void exerciseFinished(std::int32_t result) override;

 signals:
  // How to play, as the level that carries it first has the focus: for a
  // braille display, which shows nothing of a description.
  void howToPlayRead(const QString& text);

 private:
  void createContinua(QWidget* board);
  void createStartPanel(QWidget* board);
  void tellHowToPlayOnce(QRadioButton* selected);
  void BitBtn2Click();
  void continuaClick();

  ExerciseSession& session_;
  QPushButton* continua;
  QFrame* Panel1;
  RadioGroup* livello;
  QPushButton* BitBtn2;
};

}  // namespace quorvi
