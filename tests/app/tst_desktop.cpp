// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>

#include "program/desktop_integration.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

// The answer box's context menu as the child sees it: its items' texts
// without the mnemonic marks or shortcuts.
QStringList contextMenuTexts(QLineEdit* edit) {
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator())
      texts.append(action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
  }
  return texts;
}

// Counts the close events a widget gets: what a window manager's close
// button sends it.
class CloseEvents final : public QObject {
 public:
  explicit CloseEvents(QObject* watched) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Close) ++count;
    return false;
  }
};

// Scaled down, the picture's edges blend into what is next to them.
bool near(const QColor& a, const QColor& b) {
  constexpr int kTolerance = 12;
  return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
         std::abs(a.blue() - b.blue()) <= kTolerance;
}

}  // namespace

// The window as a good citizen of a desktop: its icon, Qt's texts in
// Italian, F1 and Ctrl+Q.
class TestDesktop : public QObject {
  Q_OBJECT

  WindowFixture gui;

 private slots:
  void cleanup() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    gui.close();
  }

  // The packaged picture at each size a window manager asks for: teal
  // board, money-green cells.
  void iconHasEverySize() {
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128}) {
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QStringLiteral("no %1 px icon").arg(size)));
      const QImage picture = icon.pixmap(QSize(size, size)).toImage();
      QCOMPARE(picture.size(), QSize(size, size));
      // The board's left edge, between it and the cells, halfway down; the
      // top-left cell, clear of its border and its sign.
      const QColor board = picture.pixelColor(size * 8 / 128, size / 2);
      const QColor cell = picture.pixelColor(size * 28 / 128, size * 28 / 128);
      QVERIFY2(near(board, QColor(0, 128, 128)), qPrintable(board.name()));
      QVERIFY2(near(cell, QColor(192, 220, 192)), qPrintable(cell.name()));
    }
    // A size between two is never larger than asked: a panel would clip it.
    QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
  }

  void contextMenuSpeaksTheUsersLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("items");
    const QStringList english{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    QTest::newRow("it_IT") << "it_IT" << QStringList{"Annulla", "Rifai",   "Taglia",         "Copia",
                                                     "Incolla", "Elimina", "Seleziona tutto"};
    QTest::newRow("it_CH") << "it_CH" << QStringList{"Annulla", "Rifai",   "Taglia",         "Copia",
                                                     "Incolla", "Elimina", "Seleziona tutto"};
    QTest::newRow("en_GB") << "en_GB" << english;
    QTest::newRow("de_DE: Italian or nothing") << "de_DE" << english;
  }
  void contextMenuSpeaksTheUsersLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, items);
    installQtTranslations(*qApp, QLocale(locale));
    gui.open(kSevenTimesOne);
    QCOMPARE(contextMenuTexts(gui.edit1()), items);
  }

  // The design's own message, whatever Qt's language.
  void conversionErrorStaysAsDesigned() {
    installQtTranslations(*qApp, QLocale(QStringLiteral("it_IT")));
    gui.open(kSevenTimesOne);
    gui.pressEnter();
    gui.click(gui.cell(1, 2));
    gui.answer(QStringLiteral("7a"));
    const QList<MessageBoxRequest> boxes = gui.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("'7a' is not a valid integer value."));
  }

  // F1 wherever the keyboard is: on the level, in the answer box, on "continua".
  void f1ShowsTheInformation_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("level choice") << 0;
    QTest::newRow("question open") << 1;
    QTest::newRow("exercise finished") << 2;
  }
  void f1ShowsTheInformation() {
    QFETCH(int, step);
    gui.open(kSevenTimesOne);
    if (step >= 1) {
      gui.pressEnter();
      gui.click(gui.cell(1, 24));
    }
    if (step >= 2) gui.answer(QStringLiteral("107"));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    gui.pressKey(Qt::Key_F1);
    const QList<MessageBoxRequest> boxes = gui.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, kInformationLines.join(QLatin1Char('\r')));
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(QApplication::focusWidget(), focused);
  }

  // Closed as the window manager closes it: nothing asked, the window gone.
  void ctrlQClosesTheWindow() {
    gui.open(kSevenTimesOne);
    gui.pressEnter();
    gui.click(gui.cell(1, 2));  // in the middle of a question
    const CloseEvents closes(&gui.window());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!gui.window().isVisible());
    QCOMPARE(closes.count, 1);
    QVERIFY(gui.takeBoxes().isEmpty());
  }

  // Ctrl with another letter, or Q alone in the answer box, closes nothing.
  void otherKeysDoNotClose() {
    gui.open(kSevenTimesOne);
    gui.pressEnter();
    gui.click(gui.cell(1, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(gui.window().isVisible());
  }

  // The keys add nothing to see: the menu bar keeps its one item.
  void menuKeepsItsOneItem() {
    gui.open();
    const QList<QAction*> items = gui.control<QMenuBar>("MainMenu1")->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->text(), QStringLiteral("Informazioni"));
    QVERIFY(items[0]->menu() == nullptr);
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestDesktop)
#include "tst_desktop.moc"
