// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace quorvi {

// A titled box of radio items laid out in columns, read by the index of the
// selected item.
class RadioGroup final : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns,
             QWidget* parent);

  // 0-based; -1 when no item is selected.
  int itemIndex() const;
  void setItemIndex(int index);
  QRadioButton* item(int index) const { return items_.value(index); }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  QList<QRadioButton*> items_;
};

}  // namespace quorvi
