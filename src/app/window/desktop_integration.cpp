// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop_integration.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace quorvi {

QIcon programIcon() {
  QIcon icon;
  QDirIterator pictures(QStringLiteral(":/quorvi/icon"));
  while (pictures.hasNext()) icon.addFile(pictures.next());
  return icon;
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
