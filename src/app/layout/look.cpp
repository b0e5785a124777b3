// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/look.h"

#include <QFrame>
#include <QPalette>
#include <QWidget>
#include <cstdio>

#include "layout/layout.h"
#include "model/check.h"

namespace quorvi {

QRect design(const char* name) {
  if (const layout::Placement* p = layout::placement(name)) {
    return {p->design.left, p->design.top, p->design.width, p->design.height};
  }
  std::fprintf(stderr, "Quorvi: no placement for the control \"%s\"\n", name);
  checkFailed("control name without a placement", __FILE__, __LINE__);
}

QRect windowDesign() {
  return {layout::kWindow.left, layout::kWindow.top, layout::kWindow.width, layout::kWindow.height};
}

// Liberation Sans keeps the proportions of the common Windows sans the layout
// was drawn with: DejaVu Sans, Debian's usual fallback, is so much wider that
// a three-digit number must be squeezed to 72 % of its width to fit a cell
// (82 % in Liberation Sans).
QFont windowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(layout::kFontPoints);
  font.setWeight(QFont::Normal);
  return font;
}

void paint(QWidget* widget, const QColor& colour) {
  QPalette look = widget->palette();
  look.setColor(QPalette::Window, colour);
  widget->setPalette(look);
  widget->setAutoFillBackground(true);
}

void makeRaised(QFrame* panel, const QColor& colour) {
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  paint(panel, colour);
}

}  // namespace quorvi
