// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "contrast.h"
#include "finger.h"
#include "window_fixture.h"

// Built twice: as it stands, on Qt's own light palette, and with
// QUORVI_DARK_DESKTOP, with a dark palette set on the application before any
// window is made, as a dark desktop gives it (qt6ct's "darker" scheme).

namespace quorvi::testing {
namespace {

[[maybe_unused]] QPalette darkDesktop() {
  QPalette dark;
  const auto set = [&dark](QPalette::ColorRole role, const char* colour, const char* disabled = nullptr) {
    dark.setColor(role, QColor(QString::fromLatin1(colour)));
    if (disabled != nullptr) dark.setColor(QPalette::Disabled, role, QColor(QString::fromLatin1(disabled)));
  };
  set(QPalette::WindowText, "#ffffff", "#808080");
  set(QPalette::Button, "#424245");
  set(QPalette::Light, "#979797");
  set(QPalette::Midlight, "#5e5c5b");
  set(QPalette::Dark, "#302f2e");
  set(QPalette::Mid, "#4a4947");
  set(QPalette::Text, "#ffffff", "#808080");
  set(QPalette::BrightText, "#ffffff");
  set(QPalette::ButtonText, "#ffffff", "#808080");
  set(QPalette::Base, "#3d3d3d");
  set(QPalette::Window, "#222020");
  set(QPalette::Shadow, "#e7e4e0");
  set(QPalette::Highlight, "#12608a");
  set(QPalette::HighlightedText, "#f9f9f9", "#808080");
  set(QPalette::Link, "#0986d3");
  set(QPalette::LinkVisited, "#a70b06");
  set(QPalette::AlternateBase, "#5c5b5a");
  set(QPalette::ToolTipBase, "#3f3f36");
  set(QPalette::ToolTipText, "#ffffff");
  set(QPalette::PlaceholderText, "#80ffffff");
  return dark;
}

// Where the window stands when a text is read.
enum class Stage {
  LevelChoice,   // the start panel
  Exercise,      // row 1 shown, the frame on its first cell
  HeldAccepted,  // the "x" cell held down after a press it accepted: lime
  HeldRefused,   // an operand cell held down: red, its reason shown below the board
  Pad,           // 7 x 1 = asked by a finger: the number pad beside the question
  HeldPadKey,    // the pad's 7 held down by a finger: lime
  Question,      // 7 x 1 = asked, 7 typed, not yet confirmed
  Worked,        // 7 x 1 answered: its three cells greyed
  Finished,      // the total answered: "continua" shown
};

// What is shown of a text while it is read: the text, blanks in its place,
// or everything as it was. Blanks rather than nothing: a group box moves its
// frame up into the room of a title that is empty, but not of a blank one.
enum class Shown { Text, Blank, AsBefore };
using ShowFn = std::function<void(Shown)>;

QString shownAs(const QString& text, Shown shown) {
  return shown == Shown::Blank ? QString(text.size(), QLatin1Char(' ')) : text;
}

// Anti-aliasing leaves the odd unit off the ink even at the core of a stroke.
bool near(const QColor& a, const QColor& b) {
  constexpr int kTolerance = 3;
  return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
         std::abs(a.blue() - b.blue()) <= kTolerance;
}

ShowFn labelText(QLabel* label) {
  return [label, text = label->text()](Shown shown) { label->setText(shownAs(text, shown)); };
}
ShowFn buttonText(QAbstractButton* button) {
  // Without its icon while read: with it, the icon would move when the text goes.
  return [button, text = button->text(), icon = button->icon()](Shown shown) {
    button->setIcon(shown == Shown::AsBefore ? icon : QIcon());
    button->setText(shownAs(text, shown));
  };
}

struct Reading {
  QColor ink;
  QColor background;
  double ratio = 0;
};

// A text as the window draws it: every pixel that changes when the text goes
// is text, and the text reads as its strongest pixel against what is drawn
// there without it. Frames, circles and icons, which stay, are not measured.
Reading readText(QWidget* window, QWidget* control, const ShowFn& show) {
  const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
  show(Shown::Text);
  const QImage with = window->grab(area).toImage();
  show(Shown::Blank);
  const QImage without = window->grab(area).toImage();
  show(Shown::AsBefore);
  Reading strongest;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const QColor ink = with.pixelColor(x, y);
      const QColor background = without.pixelColor(x, y);
      const double ratio = contrast(ink, background);
      if (ink != background && ratio > strongest.ratio) strongest = {ink, background, ratio};
    }
  }
  return strongest;
}

}  // namespace

// Every text of the window reads at 4.5 : 1 or more, on the light palette and
// on a dark one: the texts on the design's own backgrounds in their fixed
// colour, those of the toolkit's controls (buttons, answer box, menu bar) in
// the desktop's.
class TestTextContrast : public QObject {
  Q_OBJECT

  WindowFixture gui;
  Finger finger;
  QWidget* held_ = nullptr;  // a cell whose mouse button is still down
  bool fingerDown_ = false;

  void reach(Stage moment) {
    gui.open(kSevenTimesOne);
    if (moment == Stage::LevelChoice) return;
    gui.pressEnter();  // level "2"
    switch (moment) {
      case Stage::HeldAccepted:
      case Stage::HeldRefused:
        held_ = gui.cell(1, moment == Stage::HeldAccepted ? 2 : 1);
        QTest::mousePress(held_, Qt::LeftButton, {}, held_->rect().center());
        break;
      case Stage::Pad:
      case Stage::HeldPadKey:
        finger.tap(gui.cell(1, 2));
        if (moment == Stage::HeldPadKey) finger.down(gui.control("numberPadKey7"));
        fingerDown_ = moment == Stage::HeldPadKey;
        break;
      case Stage::Question:
      case Stage::Worked:
        gui.click(gui.cell(1, 2));
        gui.type(QStringLiteral("7"));
        if (moment == Stage::Worked) gui.pressEnter();
        break;
      case Stage::Finished:
        gui.click(gui.cell(1, 24));
        gui.answer(QStringLiteral("107"));
        break;
      default:
        break;
    }
  }

 private slots:
  void initTestCase() {
#ifdef QUORVI_DARK_DESKTOP
    QApplication::setPalette(darkDesktop());
#endif
    qInfo("palette: window text %s on %s",
          qPrintable(describe(QApplication::palette().color(QPalette::WindowText))),
          qPrintable(describe(QApplication::palette().color(QPalette::Window))));
  }

  void cleanup() {
    if (held_ != nullptr) QTest::mouseRelease(std::exchange(held_, nullptr), Qt::LeftButton);
    if (std::exchange(fingerDown_, false)) finger.up();
    gui.close();
  }

  void textReads_data() {
    QTest::addColumn<Stage>("moment");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("exactInk");  // where the colour itself is fixed
    const QColor any;
    const QColor black(0, 0, 0);
    QTest::newRow("start panel: Label3") << Stage::LevelChoice << "Label3" << black;
    QTest::newRow("start panel: Label2") << Stage::LevelChoice << "Label2" << black;
    QTest::newRow("start panel: title of livello") << Stage::LevelChoice << "livello" << black;
    QTest::newRow("level item 1") << Stage::LevelChoice << "livelloItem1" << black;
    QTest::newRow("level item 2") << Stage::LevelChoice << "livelloItem2" << black;
    QTest::newRow("level item 3") << Stage::LevelChoice << "livelloItem3" << black;
    QTest::newRow("OK of the start panel") << Stage::LevelChoice << "BitBtn2" << any;
    QTest::newRow("menu bar: Informazioni") << Stage::LevelChoice << "MainMenu1" << any;
    QTest::newRow("live cell, framed") << Stage::Exercise << "La01" << black;
    QTest::newRow("live cell") << Stage::Exercise << "La03" << black;
    QTest::newRow("accepted press, held (lime)") << Stage::HeldAccepted << "La02" << black;
    QTest::newRow("refused press, held (red)") << Stage::HeldRefused << "La01" << black;
    QTest::newRow("reason of the refusal") << Stage::HeldRefused << "refusalNote" << black;
    QTest::newRow("number pad: 7") << Stage::Pad << "numberPadKey7" << black;
    QTest::newRow("number pad: 0") << Stage::Pad << "numberPadKey0" << black;
    QTest::newRow("number pad: delete") << Stage::Pad << "numberPadDelete" << black;
    QTest::newRow("number pad: OK") << Stage::Pad << "numberPadOk" << black;
    QTest::newRow("number pad: 7, held (lime)") << Stage::HeldPadKey << "numberPadKey7" << black;
    QTest::newRow("question label") << Stage::Question << "Label1" << black;
    QTest::newRow("answer box") << Stage::Question << "Edit1" << any;
    QTest::newRow("OK of the question panel") << Stage::Question << "BitBtn1" << any;
    QTest::newRow("greyed cell") << Stage::Worked << "La01" << QColor(110, 110, 110);
    QTest::newRow("continua") << Stage::Finished << "continua" << any;
  }
  void textReads() {
    QFETCH(Stage, moment);
    QFETCH(QString, control);
    QFETCH(QColor, exactInk);
    reach(moment);
    QWidget* widget = gui.control(qPrintable(control));
    QVERIFY(widget->isVisible());
    ShowFn show;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      show = labelText(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      show = buttonText(button);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      show = [box, title = box->title()](Shown shown) { box->setTitle(shownAs(title, shown)); };
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QCOMPARE(edit->text(), QStringLiteral("7"));
      show = [edit](Shown shown) { edit->setText(shownAs(QStringLiteral("7"), shown)); };
    } else if (qobject_cast<QMenuBar*>(widget) != nullptr) {
      auto* item = gui.control<QAction>("Informazioni1");
      show = [item, text = item->text()](Shown shown) { item->setText(shownAs(text, shown)); };
    }
    QVERIFY2(show, qPrintable(control + QStringLiteral(" is no kind of control read here")));
    const Reading read = readText(&gui.window(), widget, show);
    qInfo("%s: %s on %s, %.2f : 1", QTest::currentDataTag(), qPrintable(describe(read.ink)),
          qPrintable(describe(read.background)), read.ratio);
    QVERIFY2(read.ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2 reads only %3 : 1")
                                               .arg(describe(read.ink), describe(read.background))
                                               .arg(read.ratio, 0, 'f', 2)));
    if (exactInk.isValid()) {
      QVERIFY2(
          near(read.ink, exactInk),
          qPrintable(
              QStringLiteral("the text is %1, expected %2").arg(describe(read.ink), describe(exactInk))));
    }
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestTextContrast)
#include "tst_text_contrast.moc"
