// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QWidget;

namespace quorvi {

// How the window's controls look before the start-up scaling: where each
// stands in the design, the window's font, the raised panels' edge. Every
// view that puts a control over the board takes these from here, so a panel,
// the refusal note and the number pad look alike.

// The control's place in the design, by its object name. A name missing from
// the layout's table is a typing error: it ends the program at the first
// start, in every build type.
QRect design(const char* name);

// The client area below the menu bar, as designed.
QRect windowDesign();

// Names `widget` and puts it at its place in the design.
template <typename Widget>
Widget* place(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(design(name));
  return widget;
}

// "MS Sans Serif" where it exists, else a plain sans-serif of the same size.
QFont windowFont();

// Fills `widget`'s background with `colour`.
void paint(QWidget* widget, const QColor& colour);

// A panel over the board: a one-pixel raised edge around a plain colour.
void makeRaised(QFrame* panel, const QColor& colour);

}  // namespace quorvi
