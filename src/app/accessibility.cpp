// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <array>

#include "cell_label.h"

namespace quorvi {
namespace {

const QString kNotificationName = QStringLiteral("annuncio");

struct Operator {
  const char* caption;
  QString sign;
  QString word;
};
const Operator kOperators[] = {
    {"+", QStringLiteral("+"), QStringLiteral("più")},
    {"-", QStringLiteral("\u2212"), QStringLiteral("meno")},
    {"x", QStringLiteral("\u00d7"), QStringLiteral("per")},
    {":", QStringLiteral("\u00f7"), QStringLiteral("diviso")},
    {"=", QStringLiteral("="), QStringLiteral("uguale")},
};

QString operatorWord(OperatorKind kind) {
  switch (kind) {
    case kPlus:
      return kOperators[0].word;
    case kMinus:
      return kOperators[1].word;
    case kTimes:
      return kOperators[2].word;
    case kDivide:
      return kOperators[3].word;
    default:
      return {};
  }
}

const Operator* findOperator(const QString& caption) {
  for (const Operator& op : kOperators) {
    if (caption == QLatin1String(op.caption)) return &op;
  }
  return nullptr;
}

class BoardArea;

// One row of cells, as a container named after its row ("Riga 2"), so that
// a focus that moves into another row says which one. Nothing on screen
// stands for it: it is the row's cells, grouped.
class RowInterface final : public QAccessibleInterface {
 public:
  RowInterface(QWidget* area, int r) : area_(area), r_(r) {}

  bool isValid() const override { return !area_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(area_.data());
  }
  int childCount() const override { return Board::cellsInRow(r_); }
  QAccessibleInterface* child(int index) const override {
    CellLabel* found = cell(index + 1);
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* found = child ? qobject_cast<const CellLabel*>(child->object()) : nullptr;
    return found && found->row() == r_ && found->parentWidget() == area_ ? found->column() - 1 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* shown = child(i);
      if (shown && !shown->state().invisible && shown->rect().contains(x, y)) return shown;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    for (int i = 0; i < childCount(); ++i) {
      if (CellLabel* found = cell(i + 1); found && found->hasFocus()) return child(i);
    }
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QStringLiteral("Riga %1").arg(r_) : QString();
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override {
    QRect all;
    for (int c = 1; c <= childCount(); ++c) {
      if (CellLabel* found = cell(c); found && found->isVisible()) {
        all |= QRect(found->mapToGlobal(QPoint(0, 0)), found->size());
      }
    }
    return all;
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = rect().isEmpty();
    return s;
  }

 private:
  CellLabel* cell(int c) const {
    if (!area_) return nullptr;
    return area_->findChild<CellLabel*>(QString::fromStdString(Board::cellName(r_, c)),
                                        Qt::FindDirectChildrenOnly);
  }

  QPointer<QWidget> area_;
  int r_;
};

// The window's client area, which holds the cells: its children are its
// panels and buttons, then the rows.
class BoardArea final : public QAccessibleWidget {
 public:
  explicit BoardArea(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {
    for (int r = 1; r <= Board::kRows; ++r)
      rows_[r] = QAccessible::registerAccessibleInterface(new RowInterface(area, r));
  }
  ~BoardArea() override {
    for (int r = 1; r <= Board::kRows; ++r) QAccessible::deleteAccessibleInterface(rows_[r]);
  }
  BoardArea(const BoardArea&) = delete;
  BoardArea& operator=(const BoardArea&) = delete;

  QAccessibleInterface* row(int r) const { return QAccessible::accessibleInterface(rows_[r]); }

  int childCount() const override { return static_cast<int>(others().size()) + Board::kRows; }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> rest = others();
    if (index < 0) return nullptr;
    if (index < rest.size()) return QAccessible::queryAccessibleInterface(rest[index]);
    const int r = index - static_cast<int>(rest.size()) + 1;
    return r <= Board::kRows ? row(r) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    for (int r = 1; r <= Board::kRows; ++r) {
      if (child == row(r)) return static_cast<int>(others().size()) + r - 1;
    }
    return static_cast<int>(others().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // Every child widget but the cells.
  QList<QWidget*> others() const {
    QList<QWidget*> rest;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->isWindow() && !qobject_cast<CellLabel*>(w)) rest.append(w);
    }
    return rest;
  }

  std::array<QAccessible::Id, Board::kRows + 1> rows_{};
};

// A cell: its value or sign as its name, its place as its description. The
// role is a button's: Space or Enter chooses the framed cell as a click
// would, and Orca speaks a button's description, where it drops a label's.
// Its parent is its row.
class CellInterface final : public QAccessibleWidget {
 public:
  explicit CellInterface(CellLabel* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return accessibleCaption(static_cast<const CellLabel*>(widget())->text());
    return QAccessibleWidget::text(t);
  }

  // The frame puts the focus on a cell from the keys' filter, not by Tab.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = !s.invisible;
    return s;
  }

  QAccessibleInterface* parent() const override {
    const auto* cell = static_cast<const CellLabel*>(widget());
    if (auto* area = dynamic_cast<BoardArea*>(QAccessible::queryAccessibleInterface(cell->parentWidget()))) {
      return area->row(cell->row());
    }
    return QAccessibleWidget::parent();
  }
};

// The announcer's parts: a bar that is never drawn, holding the one object
// whose showing Orca speaks. Orca speaks a notification inside a status bar
// without the word "notifica" before it.
class AnnouncerInterface final : public QAccessibleWidget {
 public:
  explicit AnnouncerInterface(QWidget* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
};

class NotificationInterface final : public QAccessibleWidget {
 public:
  explicit NotificationInterface(QWidget* note) : QAccessibleWidget(note, QAccessible::Notification) {}
};

QAccessibleInterface* windowInterfaces(const QString& key, QObject* object) {
  if (key == QLatin1String("QWidget") && object->objectName() == QLatin1String("clientArea")) {
    return new BoardArea(static_cast<QWidget*>(object));
  }
  if (key == QLatin1String("quorvi::CellLabel")) return new CellInterface(static_cast<CellLabel*>(object));
  if (key == QLatin1String("quorvi::Announcer")) return new AnnouncerInterface(static_cast<QWidget*>(object));
  if (key == QLatin1String("QWidget") && object->objectName() == kNotificationName &&
      qobject_cast<Announcer*>(object->parent())) {
    return new NotificationInterface(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(windowInterfaces);
    return true;
  }();
  Q_UNUSED(installed);
}

QString accessibleCaption(const QString& caption) {
  const Operator* op = findOperator(caption);
  return op ? op->sign : caption;
}

QString spokenCaption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  const Operator* op = findOperator(text);
  return op ? op->word : text;
}

QString spokenRow(const Board& board, int r) {
  QStringList words;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    const BoardCell& cell = board.cell(r, c);
    if (!cell.visible) break;
    words.append(spokenCaption(cell.caption));
    if (cell.caption == "=") break;
  }
  return words.join(QLatin1Char(' '));
}

QString keyboardInstructions() {
  return QStringLiteral(
      "Scegli il grado di difficoltà con le frecce e premi Invio. Poi le frecce sinistra e destra "
      "spostano il riquadro sulle celle, Spazio o Invio sceglie un'operazione. Scrivi il risultato e "
      "premi Invio.");
}

QString spokenQuestion(const Question& question) {
  const QString equals = kOperators[4].word;
  switch (question.kind) {
    case Question::Kind::Operation:
      return QStringLiteral("%1 %2 %3 %4")
          .arg(question.a)
          .arg(operatorWord(question.op))
          .arg(question.b)
          .arg(equals);
    case Question::Kind::RunningValue:
      return QStringLiteral("dall'inizio %1 %2 %3")
          .arg(operatorWord(question.op))
          .arg(question.b)
          .arg(equals);
    case Question::Kind::Total:
      return QStringLiteral("totale ") + equals;
  }
  return {};
}

// The timer is a child, so that a test can find it and tick it at once.
Announcer::Announcer(QWidget* window) : QWidget(window), notification_(new QWidget(this)), timer_(this) {
  setObjectName(QStringLiteral("annunci"));
  notification_->setObjectName(kNotificationName);
  for (QWidget* part : {static_cast<QWidget*>(this), notification_}) {
    part->setGeometry(0, 0, 0, 0);
    part->setFocusPolicy(Qt::NoFocus);
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  notification_->hide();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &Announcer::sayNext);
}

void Announcer::announce(const QString& text) {
  pending_.push_back(text);
  if (pending_.size() > kMaxPending) pending_.pop_front();
  if (timer_.isActive()) return;
  const qint64 gapLeft = sinceLast_.isValid() ? kGapMs - sinceLast_.elapsed() : 0;
  timer_.start(static_cast<int>(std::max<qint64>(kDelayMs, gapLeft)));
}

void Announcer::sayNext() {
  if (pending_.empty()) return;
  const QString text = pending_.front();
  pending_.pop_front();
  // Shown afresh each time: the showing is what is spoken.
  notification_->hide();
  notification_->setAccessibleName(text);
  notification_->show();
  sinceLast_.start();
  emit announced(text);
  if (!pending_.empty()) timer_.start(kGapMs);
}

void ExerciseSpeech::exerciseStarted() {
  announcer_.announce(QStringLiteral("Nuovo esercizio. Riga 1, ") + spokenRow(board_, 1));
}

// A box that already has the focus (a click on another operation) tells of
// its new description, but Orca 43 fails on that event from Qt: the question
// is announced then.
void ExerciseSpeech::questionAsked(const Question& question) {
  const QString spoken = spokenQuestion(question);
  answerBox_.setAccessibleDescription(spoken);
  if (answerBox_.hasFocus()) announcer_.announce(spoken);
}

void ExerciseSpeech::wrongAnswer() { announcer_.announce(QStringLiteral("NO! Riprova.")); }

void ExerciseSpeech::choiceRefused(Refusal why) {
  announcer_.announce(why == Refusal::MulDivFirst
                          ? QStringLiteral("Prima le moltiplicazioni e le divisioni.")
                          : QStringLiteral("Questo è un numero. Scegli un'operazione."));
}

void ExerciseSpeech::rowStarted(int row) {
  announcer_.announce(QStringLiteral("Riga %1, ").arg(row) + spokenRow(board_, row));
}

void ExerciseSpeech::exerciseFinished(std::int32_t result) {
  announcer_.announce(
      QStringLiteral("Esercizio finito, il risultato è %1. Premi Invio su continua.").arg(result));
}

}  // namespace quorvi
