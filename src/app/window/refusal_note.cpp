// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/refusal_note.h"

#include "board/colour.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "model/texts.h"

namespace quorvi {

// Black on cream: 19 : 1, and the cream of a worked cell, so the note reads
// as part of the board and not as a control to press.
RefusalNote::RefusalNote(QWidget* parent) : FittedLabel(parent) {
  setObjectName(QStringLiteral("refusalNote"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
  QPalette look = withFixedText(palette(), clCream);
  look.setColor(QPalette::Window, toQColor(clCream));
  setPalette(look);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  linger_.setObjectName(QStringLiteral("linger"));
  linger_.setSingleShot(true);
  linger_.setInterval(kLingerMs);
  connect(&linger_, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalNote::choiceRefused(Refusal why, int /*r*/, int /*c*/) {
  linger_.stop();  // held until the release
  setText(qtText(texts::refusalReason(why)));
  show();
  raise();
}

void RefusalNote::cellReleased(int /*r*/, int /*c*/) {
  if (isVisible() && !linger_.isActive()) linger_.start();
}

}  // namespace quorvi
