// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>
#include <algorithm>

namespace quorvi {
namespace {

// QMessageBox wraps any text wider than about half the screen, whatever its
// own line breaks. Ours are meant one to a line: the label is kept as wide as
// the widest line, wherever the box can then still be as wide as it needs.
class LineByLineBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
      QMessageBox::showEvent(event);
      return;
    }
    int widest = 0;
    for (const QString& line : text().split(QLatin1Char('\n'))) {
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    }
    label->setMinimumWidth(widest);
    QMessageBox::showEvent(event);  // sizes the box, within its own limits
    if (layout()->totalMinimumSize().width() > width()) {
      // Wider than QMessageBox allows on this screen: its own wrapping then.
      label->setMinimumWidth(0);
      setText(text());
    }
  }
};

}  // namespace

QString programTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxRequest& request, QWidget* parent) {
  QString shown = request.text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  auto box = std::make_unique<LineByLineBox>(request.icon, request.title, shown, QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  return box;
}

void execMessageBox(const MessageBoxRequest& request, QWidget* parent) {
  makeMessageBox(request, parent)->exec();
}

}  // namespace quorvi
