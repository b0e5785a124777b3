// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels/no_panel.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "controls/no_picture.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "layout/look.h"
#include "model/texts.h"

namespace quorvi {

NoPanel::NoPanel(QWidget* board, QObject* parent) : QObject(parent) {
  Panel2 = place(new QFrame(board), "Panel2");
  makeRaised(Panel2, board->palette().color(QPalette::Button));
  Panel2->setAccessibleName(qtText(texts::kNoPanelName));
  // Drawn at its own size from the top-left corner; the panel's colour shows
  // wherever the image area is larger, and what does not fit is cut off.
  Image1 = place(new QLabel(Panel2), "Image1");
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Panel2->hide();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTimerInterval);
  connect(Timer1, &QTimer::timeout, this, &NoPanel::Timer1Timer);
  Timer1->start();
}

void NoPanel::wrongAnswer() {
  paint(Panel2, toQColor(clBlue));
  showPanel2();
  enableTimer1();
}

void NoPanel::Timer1Timer() {
  Timer1->stop();
  Panel2->hide();
}

// The picture is drawn the first time a wrong answer shows it, for the
// screen the window is on then, sharp on a high-density one: many runs never
// need it, and start-up should not pay for it.
void NoPanel::showPanel2() {
  const qreal scale = Image1->devicePixelRatioF();
  if (Image1->pixmap().isNull() || Image1->pixmap().devicePixelRatio() != scale)
    Image1->setPixmap(QPixmap::fromImage(noPicture(scale)));
  Panel2->show();
}

// QTimer::start() would restart a running timer and push its tick back.
void NoPanel::enableTimer1() {
  if (!Timer1->isActive()) Timer1->start();
}

}  // namespace quorvi
