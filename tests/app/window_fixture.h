// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board_view/cell_label.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "controls/radio_group.h"
#include "model/random_source.h"
#include "model/texts.h"
#include "support/examples.h"
#include "support/scripted_random.h"
#include "window/message_box.h"
#include "window/quorvi1.h"

namespace quorvi::testing {

// One exercise's draws after another's.
inline std::vector<std::int32_t> operator+(std::vector<std::int32_t> first,
                                           const std::vector<std::int32_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The reduction example worked to its end, a press and its answer a step:
// row 1's x and : in any order, then a step of each later row.
struct WorkedStep {
  int r, c;
  const char* question;
  const char* answer;
};
inline constexpr WorkedStep kReductionSteps[] = {
    {1, 8, "20 : 5 =", "4"},   {1, 14, "2 x 3 =", "6"},   {1, 4, "3 x 4 =", "12"},
    {2, 2, "17 + 12 =", "29"}, {3, 6, "... - 6 =", "25"}, {4, 4, "... + 9 =", "42"},
    {5, 4, "... + 7 =", "37"},
};

// Every operator "+", every draw of a number 0 but the first one.
inline std::vector<std::int32_t> allPlus(std::int32_t firstDraw) {
  std::vector<std::int32_t> numbers(12, 0);
  numbers[0] = firstDraw;
  return drawsFor(std::vector<std::int32_t>(11, 0), numbers);
}

// The six lines of the "Informazioni" message, each as the child reads it:
// the core's.
inline QStringList informationLines() {
  QStringList lines;
  for (std::string_view line : texts::kInformation) lines.append(qtText(line));
  return lines;
}
inline const QStringList kInformationLines = informationLines();

// The real window, shown offscreen, with scripted draws and its modal boxes
// taken instead of shown: a box nobody took fails the test in cleanup().
class WindowFixture {
 public:
  Tquorvi1f& open(std::vector<std::int32_t> script = {}, int screenHeight = 500,
                  ExerciseKind kind = ExerciseKind::Classic) {
    WindowOptions options;
    options.screenHeight = screenHeight;
    options.kind = kind;
    make(std::move(options), std::move(script));
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    window_->show();
    QApplication::setActiveWindow(window_.get());
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("window not active");
    return *window_;
  }

  // The real window made from `options`, not shown yet, its draws from
  // `random`; with takeBoxes false its boxes are the program's own, modal.
  Tquorvi1f& make(WindowOptions options, std::unique_ptr<RandomSource> random, bool takeBoxes = true) {
    random_ = std::move(random);
    options.random = random_.get();
    if (takeBoxes) {
      options.messageBox = [this](const MessageBoxRequest& request) {
        boxes_.append(request);
        if (whileBoxUp_) showRealBox(request);
      };
    }
    window_ = std::make_unique<Tquorvi1f>(std::move(options));
    return *window_;
  }
  // With scripted draws.
  Tquorvi1f& make(WindowOptions options, std::vector<std::int32_t> script = {}, bool takeBoxes = true) {
    auto scripted = std::make_unique<ScriptedRandom>(std::move(script));
    scripted_ = scripted.get();
    return make(std::move(options), std::move(scripted), takeBoxes);
  }

  // Call from the test class's cleanup().
  void close() {
    const QList<MessageBoxRequest> left = takeBoxes();
    whileBoxUp_ = nullptr;
    window_.reset();
    scripted_ = nullptr;
    random_.reset();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("unexpected box: ") + left.value(0).text));
  }

  QList<MessageBoxRequest> takeBoxes() { return std::exchange(boxes_, {}); }

  // From here on each box is also shown for real, modal over the window as
  // the program shows it, and `whileUp` runs while it is up; then it closes.
  void showRealBoxes(std::function<void(QMessageBox&)> whileUp) { whileBoxUp_ = std::move(whileUp); }
  Tquorvi1f& window() { return *window_; }
  const ScriptedRandom& random() const { return *scripted_; }

  template <typename T = QWidget>
  T* control(const char* name) {
    T* found = window_->findChild<T*>(QString::fromLatin1(name));
    if (!found) found = qobject_cast<T*>(cellNamed(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  // The window makes its cells with the first exercise: a cell asked for by
  // name before then is made, as the board view makes it when asked.
  CellLabel* cellNamed(const char* name) {
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        if (Board::cellName(r, c) == name) return cell(r, c);
      }
    }
    return nullptr;
  }
  CellLabel* cell(int r, int c) { return window_->cellWidget(r, c); }
  QLineEdit* edit1() { return control<QLineEdit>("Edit1"); }
  QString label1() { return control<QLabel>("Label1")->text(); }
  QRadioButton* level(int index) { return control<RadioGroup>("livello")->item(index); }

  // A child's click with the given button: press and release on the widget.
  void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, {}, widget->rect().center());
  }
  // A radio item takes a click on its circle or its caption, not on the
  // empty rest of its grid cell.
  void choose(QRadioButton* item) {
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(item->height() / 2, item->height() / 2));
  }
  // Typed at the keyboard, so they go wherever the focus is.
  void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
  void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  void pressEnter() { pressKey(Qt::Key_Return); }
  void answer(const QString& keys) {
    type(keys);
    pressEnter();
  }

  // The captions shown in row r, blank-separated, a hidden cell as "_" up to
  // the last one shown: "17 + 12 - 4 =".
  QString rowText(int r) {
    QStringList shown;
    int last = 0;
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      const bool visible = !cell(r, c)->isHidden();
      shown.append(visible ? cell(r, c)->text() : QStringLiteral("_"));
      if (visible) last = c;
    }
    return shown.mid(0, last).join(QLatin1Char(' '));
  }

  static QColor background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

  // The controls that Tab visits, from Edit1 round the window: the hidden
  // ones too, since the chain itself does not change when they show.
  QStringList tabOrder() {
    QStringList order;
    QWidget* edit1 = this->edit1();
    for (QWidget* next = edit1->nextInFocusChain(); next != edit1; next = next->nextInFocusChain()) {
      if (next->focusPolicy() != Qt::NoFocus) order.append(next->objectName());
    }
    return order;
  }

 private:
  void showRealBox(const MessageBoxRequest& request) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(request, window_.get());
    QTimer::singleShot(0, box.get(), [this, shown = box.get()] {
      whileBoxUp_(*shown);
      shown->done(QMessageBox::Ok);
    });
    box->exec();
  }

  std::unique_ptr<RandomSource> random_;
  ScriptedRandom* scripted_ = nullptr;
  std::unique_ptr<Tquorvi1f> window_;
  QList<MessageBoxRequest> boxes_;
  std::function<void(QMessageBox&)> whileBoxUp_;
};

}  // namespace quorvi::testing
