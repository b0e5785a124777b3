// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels/start_panel.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "controls/fitted_label.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "controls/radio_group.h"
#include "layout/look.h"
#include "model/exercise_state.h"
#include "model/texts.h"
#include "panels/ok_button.h"
#include "session/exercise_session.h"

namespace quorvi {
namespace {

constexpr int kLevelColumns = 3;

// Item i is kLevelPresets[i], and BitBtn2Click() passes the chosen index on unchanged, so the
// order of the items decides which level an exercise gets.
QStringList levelItems() {
  QStringList items;
  for (const LevelPreset& level : kLevelPresets) items.append(qtText(level.caption));
  return items;
}

}  // namespace

StartPanel::StartPanel(ExerciseSession& session, QWidget* board, QObject* parent)
    : QObject(parent), session_(session) {
  createContinua(board);
  createStartPanel(board);
}

void StartPanel::createContinua(QWidget* board) {
  continua = place(new QPushButton(qtText(texts::kContinua), board), "continua");
  continua->hide();
  connect(continua, &QPushButton::clicked, this, &StartPanel::continuaClick);
}

void StartPanel::createStartPanel(QWidget* board) {
  Panel1 = place(new QFrame(board), "Panel1");
  makeRaised(Panel1, toQColor(clSkyBlue));
  Panel1->setPalette(withFixedText(Panel1->palette(), clSkyBlue));
  QLabel* Label3 = place(new FittedLabel(Panel1), "Label3");
  QLabel* Label2 = place(new FittedLabel(Panel1), "Label2");
  Label3->setText(qtText(texts::kStartHint));
  Label2->setText(qtText(texts::kClickHint));
  for (QLabel* label : {Label3, Label2}) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  livello = new RadioGroup(QStringLiteral("livello"), qtText(texts::kLevelTitle), levelItems(), kLevelColumns,
                           Panel1);
  livello->setGeometry(design("livello"));
  livello->setItemIndex(static_cast<int>(kStartLevel));
  tellHowToPlayOnce(livello->item(static_cast<int>(kStartLevel)));
  BitBtn2 = makeOkButton(Panel1, "BitBtn2");
  connect(BitBtn2, &QPushButton::clicked, this, &StartPanel::BitBtn2Click);
}

// How to play from the keyboard, read with the level that has the focus as
// the window opens (a panel's description is not read); it goes once the
// arrows choose another level, so that each level then says its number and
// state, and the instructions are not heard again at every arrow. The
// first time that level has the focus, and it still carries them, they are
// handed on for the braille display too.
void StartPanel::tellHowToPlayOnce(QRadioButton* selected) {
  selected->setAccessibleDescription(qtText(texts::kKeyboardInstructions));
  connect(selected, &QRadioButton::toggled, selected, [selected](bool checked) {
    if (!checked) selected->setAccessibleDescription(QString());
  });
  auto firstFocus = std::make_shared<QMetaObject::Connection>();
  *firstFocus =
      connect(qApp, &QApplication::focusChanged, this, [this, selected, firstFocus](QWidget*, QWidget* now) {
        if (now != selected) return;
        disconnect(*firstFocus);
        if (!selected->accessibleDescription().isEmpty())
          emit howToPlayRead(selected->accessibleDescription());
      });
}

// The start panel goes for the rest of the run: the level stays.
void StartPanel::exerciseStarted() {
  // Runs for the first exercise and for later ones alike; hiding a widget that is already hidden
  // does nothing, so neither case needs a test.
  Panel1->hide();
  continua->hide();
}

// With the focus on it, Enter starts the next exercise.
void StartPanel::exerciseFinished(std::int32_t /*result*/) {
  // Shown first, since a hidden button could not take the focus at once.
  continua->show();
  continua->setFocus(Qt::OtherFocusReason);
}

void StartPanel::BitBtn2Click() { session_.start(livello->itemIndex()); }

void StartPanel::continuaClick() { session_.next(); }

}  // namespace quorvi
