/*
 * Builds and runs message boxes with a single OK button, and derives a title from the executable's
 * file name.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quorvi {

QString programTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxRequest& request, QWidget* parent) {
  QString shown = request.text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  auto box = std::make_unique<QMessageBox>(request.icon, request.title, shown, QMessageBox::Ok, parent);
  // Otherwise Qt guesses the format, and text that looks like HTML would be rendered as such.
  box->setTextFormat(Qt::PlainText);
  return box;
}

void execMessageBox(const MessageBoxRequest& request, QWidget* parent) {
  makeMessageBox(request, parent)->exec();
}

}  // namespace quorvi
