// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/desktop_integration.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QTranslator>
#include <QWidget>

#include "controls/sized_icon.h"

namespace quorvi {

// The PNGs are named after their side ("48.png": 48 x 48); each is read the
// first time a desktop asks for its size.
QIcon programIcon() {
  QMap<int, QString> files;
  QDirIterator pictures(QStringLiteral(":/quorvi/icon"));
  while (pictures.hasNext()) {
    const QString path = pictures.next();
    if (const int side = QFileInfo(path).baseName().toInt(); side > 0) files.insert(side, path);
  }
  if (files.isEmpty()) return {};
  return sizedIcon(files.keys(), [files](int side) { return QPixmap(files.value(side)); });
}

void installQtTranslations(QApplication& application, const QLocale& user) {
  const QStringList languages = user.uiLanguages();
  if (languages.isEmpty() || QLocale(languages.first()).language() != QLocale::Italian) return;
  auto* translator = new QTranslator(&application);
  // qtbase_it.qm: the texts of Qt's widgets, where Debian installs Qt's.
  if (translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

void joinDesktop(QApplication& application) {
  QApplication::setWindowIcon(programIcon());
  installQtTranslations(application, QLocale::system());
}

void addDesktopKeys(QWidget& window, QAction& information) {
  // A shortcut of the menu item itself: the menu bar shows no shortcuts, so
  // the item looks as before.
  information.setShortcut(QKeySequence(Qt::Key_F1));
  auto* quit = new QAction(&window);
  quit->setObjectName(QStringLiteral("quitKey"));
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // An action of the window itself, in no menu: it is seen nowhere.
  window.addAction(quit);
  QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);
}

}  // namespace quorvi
