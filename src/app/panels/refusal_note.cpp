// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels/refusal_note.h"

#include "accessibility/accessibility.h"
#include "board/colour.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "layout/look.h"
#include "model/texts.h"

namespace quorvi {

// Black on cream: 19 : 1, and the cream of a worked cell, so the note reads
// as part of the board and not as a control to press.
RefusalNote::RefusalNote(QWidget* parent) : FittedLabel(parent) {
  setObjectName(QStringLiteral("refusalNote"));
  makeRaised(this, toQColor(clCream));
  setPalette(withFixedText(palette(), clCream));
  setAlignment(Qt::AlignCenter);
  keepUnheard(this);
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
