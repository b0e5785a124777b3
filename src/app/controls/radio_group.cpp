// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/radio_group.h"

#include <QGridLayout>
#include <QRadioButton>

namespace quorvi {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(title, parent) {
  setObjectName(name);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 0, 8, 2);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->setObjectName(objectName() + QStringLiteral("Item") + items[i]);
    grid->addWidget(button, i / columns, i % columns);
    items_.append(button);
  }
}

int RadioGroup::itemIndex() const {
  for (int i = 0; i < items_.size(); ++i) {
    if (items_[i]->isChecked()) return i;
  }
  return -1;
}

// Not const although only the items change: it changes what the group reads.
void RadioGroup::setItemIndex(int index) {  // NOLINT(readability-make-member-function-const)
  if (QRadioButton* button = item(index)) button->setChecked(true);
}

}  // namespace quorvi
