// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touch/number_pad.h"

#include <qdrawutil.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "layout/layout.h"
#include "layout/look.h"
#include "layout/scaling.h"
#include "model/texts.h"

namespace quorvi {

// Builds a grid of on-screen keys and turns clicks on them into input for controls outside the
// pad. The constructor walks the key table; one addKey decides by the face's kind what a click
// does, and calls the other to make and place the button. Digit and delete clicks go through
// type() to the answer box, held by reference, so the box must outlive the pad's use.
PadKey::PadKey(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFocusPolicy(Qt::NoFocus);
}

// The caption takes the fixed text colour of the key's background, as a
// cell's does: a dark desktop's light text would not read on money green.
void PadKey::paintEvent(QPaintEvent* /*event*/) {
  const TColor background = isDown() ? clLime : clMoneyGreen;
  QPainter painter(this);
  painter.fillRect(rect(), toQColor(background));
  const QPalette look = withFixedText(palette(), background);
  // No fill brush is passed, so this draws just the one-pixel edge and leaves the background
  // filled above.
  qDrawShadePanel(&painter, rect(), look, isDown(), 1);
  painter.setPen(look.color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignCenter, text());
}

NumberPad::NumberPad(QLineEdit& answerBox, QAbstractButton& ok, const QFont& font, int m, int d,
                     QWidget* parent)
    : QFrame(parent), answerBox_(answerBox) {
  setObjectName(QStringLiteral("numberPad"));
  setAccessibleName(qtText(texts::kNumberPadName));
  makeRaised(this, toQColor(clTeal));
  setGeometry(toQRect(layout::scaledRect(toRect(kDesign), m, d)));
  setFont(font);

  // The table fills the grid row by row: with 3 columns, index 7 would land in row 2 (7 / 3),
  // column 1 (7 % 3).
  for (std::size_t i = 0; i < layout::kPadKeys.size(); ++i) {
    const int row = static_cast<int>(i) / layout::kPadColumns;
    const int column = static_cast<int>(i) % layout::kPadColumns;
    addKey(layout::kPadKeys[i], ok, row, column, m, d);
  }
}

void NumberPad::addKey(const layout::PadKeyFace& face, QAbstractButton& ok, int row, int column, int m,
                       int d) {
  switch (face.kind) {
    case layout::PadKeyFace::Kind::Digit: {
      const QString digit = QString::number(face.digit);
      PadKey* key = addKey(digit, "numberPadKey", row, column, m, d);
      // Makes the shared name distinct: digit 7 becomes "numberPadKey7".
      key->setObjectName(key->objectName() + digit);
      // Qt's digit key codes are consecutive, so 7 gives Key_7. The lambda copies what it needs,
      // as it runs after this call has returned.
      connect(key, &PadKey::clicked, this,
              [this, digit, face] { type(static_cast<Qt::Key>(Qt::Key_0 + face.digit), digit); });
      return;
    }
    case layout::PadKeyFace::Kind::Delete: {
      PadKey* erase = addKey(qtText(texts::kDeleteKey), "numberPadDelete", row, column, m, d);
      erase->setAccessibleName(qtText(texts::kDeleteKeyName));
      // The key code alone does the erasing; empty text leaves nothing to insert.
      connect(erase, &PadKey::clicked, this, [this] { type(Qt::Key_Backspace, QString()); });
      return;
    }
    case layout::PadKeyFace::Kind::Ok:
      // With ok as the receiver, Qt drops the connection if that button is destroyed, and click()
      // does nothing while it is disabled.
      connect(addKey(qtText(texts::kOk), "numberPadOk", row, column, m, d), &PadKey::clicked, &ok,
              &QAbstractButton::click);
      return;
  }
}

// The pad is the parent: it deletes the key, and the geometry is relative to it.
PadKey* NumberPad::addKey(const QString& caption, const char* name, int row, int column, int m, int d) {
  auto* key = new PadKey(caption, this);
  key->setObjectName(QString::fromLatin1(name));
  key->setGeometry(toQRect(layout::scaledRect(layout::padKey(row, column), m, d)));
  return key;
}

// Pressed and released, as a key of a keyboard would be, wherever the
// keyboard's focus happens to be: the pad belongs to the answer box.
void NumberPad::type(Qt::Key key, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&answerBox_, &event);
  }
}

}  // namespace quorvi
