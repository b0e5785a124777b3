// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels/question_panel.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "controls/fitted_label.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "layout/look.h"
#include "model/texts.h"
#include "panels/ok_button.h"
#include "session/exercise_session.h"

namespace quorvi {

// Builds the question panel hidden, then lets the session's events drive it: questionAsked shows
// and fills it, and rightAnswer empties and hides it. Typed text leaves through BitBtn1Click to
// the session.
QuestionPanel::QuestionPanel(ExerciseSession& session, QWidget* board, KeepInView keepInView, QObject* parent)
    : QObject(parent), session_(session), keepInView_(std::move(keepInView)) {
  calc = place(new QFrame(board), "calc");
  makeRaised(calc, toQColor(clTeal));
  Label1 = place(new FittedLabel(calc), "Label1");
  // Setting a font explicitly sets Qt::WA_SetFont, which scaleControl tests before it scales a
  // point size.
  Label1->setFont(windowFont());
  Label1->setAlignment(Qt::AlignCenter);
  paint(Label1, toQColor(clSilver));
  // Starts from the palette paint() has just set, so the silver background stays and only the text
  // colour changes.
  Label1->setPalette(withFixedText(Label1->palette(), clSilver));
  Edit1 = place(new QLineEdit(calc), "Edit1");
  Edit1->setFont(windowFont());
  Edit1->setAlignment(Qt::AlignCenter);
  Edit1->setAccessibleName(qtText(texts::kAnswerBoxName));
  BitBtn1 = makeOkButton(calc, "BitBtn1");
  connect(BitBtn1, &QPushButton::clicked, this, &QuestionPanel::BitBtn1Click);
  calc->hide();
}

void QuestionPanel::questionAsked(const Question& question) {
  calc->show();
  // Called without a check, so the constructor needs a real callable: an empty std::function would
  // throw here.
  keepInView_(calc);
  Label1->setText(qtText(texts::questionCaption(question)));
  Edit1->setFocus();
}

void QuestionPanel::rightAnswer() {
  clearEdit1();
  Label1->setText(QString());
  calc->hide();
}

// The text is passed on as typed, even when empty; the box is cleared by the answer events, not
// here.
void QuestionPanel::BitBtn1Click() { session_.answer(Edit1->text().toStdString()); }

// setText, not clear(): clear() is an edit the box can undo, and a history
// kept from answer to answer would grow all day long.
void QuestionPanel::clearEdit1() { Edit1->setText(QString()); }

}  // namespace quorvi
