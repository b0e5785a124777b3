// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the window answers the child, in the real window shown
// offscreen at the size a 768-pixel screen gives it:
//   press   from the mouse press on an operator cell to the question panel
//           painted;
//   answer  from Enter on the right answer to every cell that the answer
//           changed painted (the next row, the result, the greyed cells).
// Each sample starts before the event is sent and stops in the Paint event
// of the last widget waited for; the events in between are processed as the
// event loop would process them.
//
// Usage: bench_reaction [samples per measure, default 2000] [seed]

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "board_view/cell_label.h"
#include "model/random_source.h"
#include "window/quorvi1.h"

namespace {

using Clock = std::chrono::steady_clock;

// Remembers which widgets have painted since the last clear().
class PaintWatch final : public QObject {
 public:
  void clear() { painted_.clear(); }
  bool painted(const QWidget* widget) const { return painted_.contains(widget); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_.insert(watched);
    return false;
  }

 private:
  QSet<const QObject*> painted_;
};

struct Samples {
  std::vector<double> us;

  void print(const char* name) {
    std::sort(us.begin(), us.end());
    auto at = [this](double q) {
      return us[static_cast<std::size_t>(q * static_cast<double>(us.size() - 1))];
    };
    double sum = 0;
    for (double v : us) sum += v;
    std::printf("| %s | %zu | %.3f | %.3f | %.3f | %.3f | %.3f |\n", name, us.size(), at(0.5) / 1000.0,
                at(0.9) / 1000.0, at(0.99) / 1000.0, sum / static_cast<double>(us.size()) / 1000.0,
                us.back() / 1000.0);
  }
};

// Processes events until every widget in `widgets` has painted; false if
// that takes more than a few seconds.
bool waitForPaint(const PaintWatch& watch, const std::vector<const QWidget*>& widgets) {
  QElapsedTimer limit;
  limit.start();
  for (;;) {
    const bool all =
        std::all_of(widgets.begin(), widgets.end(), [&](const QWidget* w) { return watch.painted(w); });
    if (all) return true;
    if (limit.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int samples = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261214ULL;

  quorvi::SeededRandom random(seed);
  quorvi::WindowOptions options;
  options.screenHeight = 768;
  options.random = &random;
  int boxes = 0;
  options.messageBox = [&boxes](const quorvi::MessageBoxRequest&) { ++boxes; };
  quorvi::Tquorvi1f window(std::move(options));
  auto* clientArea = window.findChild<QWidget*>(QStringLiteral("clientArea"));
  auto* calc = window.findChild<QFrame*>(QStringLiteral("calc"));
  auto* edit1 = window.findChild<QLineEdit*>(QStringLiteral("Edit1"));
  auto* continua = window.findChild<QPushButton*>(QStringLiteral("continua"));
  auto* bitBtn2 = window.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
  window.resize(clientArea->width(), clientArea->height() + window.menuBar()->sizeHint().height());
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "the window was never exposed\n");
    return 1;
  }

  PaintWatch watch;
  app.installEventFilter(&watch);
  std::mt19937 pick(static_cast<std::mt19937::result_type>(seed));

  QTest::mouseClick(bitBtn2, Qt::LeftButton);
  QTest::qWait(50);

  Samples press;
  Samples answer;
  int exercises = 0;
  const auto& board = window.board();
  while (static_cast<int>(press.us.size()) < samples || static_cast<int>(answer.us.size()) < samples) {
    if (!continua->isHidden()) {
      QTest::mouseClick(continua, Qt::LeftButton);
      ++exercises;
      QTest::qWait(1);
      continue;
    }
    // An operator cell of the current row that asks a question; "=" rarely.
    const auto& s = window.state();
    const int r = s.currentRow;
    std::vector<int> columns;
    for (int c = 2; c <= quorvi::Board::cellsInRow(r); c += 2) {
      const quorvi::BoardCell& cell = board.cell(r, c);
      if (!cell.visible || !cell.enabled) continue;
      const bool mulDiv = cell.caption == "x" || cell.caption == ":";
      const bool additive = cell.caption == "+" || cell.caption == "-";
      if (s.mulDivPending ? mulDiv : additive) columns.push_back(c);
      if (cell.caption == "=" && pick() % 25 == 0) columns.assign(1, c);
    }
    if (columns.empty()) {
      std::fprintf(stderr, "no cell to press in row %d\n", r);
      return 1;
    }
    const int c = columns[pick() % columns.size()];
    quorvi::CellLabel* cell = window.cellWidget(r, c);
    const QPoint at = cell->mapTo(&window, cell->rect().center());

    // Press -> question panel painted.
    watch.clear();
    const auto pressed = Clock::now();
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    if (!waitForPaint(watch, {calc})) {
      std::fprintf(stderr, "the question panel was never painted\n");
      return 1;
    }
    press.us.push_back(std::chrono::duration<double, std::nano>(Clock::now() - pressed).count() / 1000.0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();

    QTest::keyClicks(edit1, QString::number(s.expected));
    QCoreApplication::processEvents();

    // Enter on the right answer -> every changed cell painted.
    std::array<quorvi::BoardCell, quorvi::Board::kCellCount> before;
    int i = 0;
    for (int rr = 1; rr <= quorvi::Board::kRows; ++rr) {
      for (int cc = 1; cc <= quorvi::Board::cellsInRow(rr); ++cc) before[i++] = board.cell(rr, cc);
    }
    watch.clear();
    const auto entered = Clock::now();
    QTest::keyClick(edit1, Qt::Key_Return);
    std::vector<const QWidget*> changed;
    i = 0;
    for (int rr = 1; rr <= quorvi::Board::kRows; ++rr) {
      for (int cc = 1; cc <= quorvi::Board::cellsInRow(rr); ++cc) {
        const quorvi::BoardCell& now = board.cell(rr, cc);
        const quorvi::BoardCell& was = before[i++];
        const bool differs = now.caption != was.caption || now.colour != was.colour ||
                             now.visible != was.visible || now.enabled != was.enabled;
        if (differs && now.visible) changed.push_back(window.cellWidget(rr, cc));
      }
    }
    if (!waitForPaint(watch, changed)) {
      std::fprintf(stderr, "the answer's cells were never painted\n");
      return 1;
    }
    answer.us.push_back(std::chrono::duration<double, std::nano>(Clock::now() - entered).count() / 1000.0);
    QCoreApplication::processEvents();
  }

  std::printf("| measure | samples | median (ms) | p90 (ms) | p99 (ms) | mean (ms) | max (ms) |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  press.print("press on a cell -> question panel painted");
  answer.print("Enter on a right answer -> changed cells painted");
  std::printf("(%d exercises finished, seed %llu, %d message boxes)\n", exercises, seed, boxes);
  return boxes == 0 ? 0 : 1;
}
