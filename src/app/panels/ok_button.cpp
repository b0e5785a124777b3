// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels/ok_button.h"

#include <QPushButton>

#include "controls/check_mark.h"
#include "controls/qt_text.h"
#include "layout/look.h"
#include "model/texts.h"

namespace quorvi {

// `parent` owns the button; `name` must be in the layout's table, because place() looks it up
// there and ends the program on an unknown one.
QPushButton* makeOkButton(QWidget* parent, const char* name) {
  auto* button = place(new QPushButton(checkMarkIcon(), qtText(texts::kOk), parent), name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace quorvi
