// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/desktop_integration.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

namespace quorvi {

namespace {

// The program's icon, one PNG a size, each read the first time a size is
// asked for: most desktops ask for one or two of them, some for none.
class ProgramIconEngine final : public QIconEngine {
 public:
  ProgramIconEngine() {
    QDirIterator pictures(QStringLiteral(":/quorvi/icon"));
    while (pictures.hasNext()) {
      const QString path = pictures.next();
      const int side = QFileInfo(path).baseName().toInt();  // "48.png": 48 x 48
      if (side > 0) files_.insert(side, path);
    }
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = sideFor(size);
    if (side == 0) return {};
    QPixmap& picture = loaded_[side];
    if (picture.isNull()) picture.load(files_.value(side));
    return picture;
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = sideFor(size);
    return QSize(side, side).boundedTo(size);
  }
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (int side : files_.keys()) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
  QString key() const override { return QStringLiteral("quorvi-program-icon"); }

 private:
  // The smallest picture as large as `size`, else the largest there is.
  int sideFor(const QSize& size) const {
    const auto found = files_.lowerBound(std::max(size.width(), size.height()));
    if (found != files_.end()) return found.key();
    return files_.isEmpty() ? 0 : files_.lastKey();
  }

  QMap<int, QString> files_;
  QMap<int, QPixmap> loaded_;
};

}  // namespace

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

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
