// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <functional>
#include <utility>

#include "accessibility/announcer.h"
#include "board_view/board_view.h"
#include "board_view/cell_label.h"
#include "controls/qt_text.h"
#include "model/texts.h"
#include "session/spoken.h"

namespace quorvi {
namespace {

// The dynamic property that marks a control keepUnheard() keeps out.
constexpr char kUnheard[] = "quorviUnheard";

// The text of a line that is read, never typed into nor selected.
class ReadOnlyLine : public QAccessibleTextInterface {
 public:
  QString text(int startOffset, int endOffset) const override {
    return line().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(line().size()); }
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 protected:
  virtual QString line() const = 0;
};

// A label nobody sees, outside the tree, for words that a braille display
// shows and speech leaves as they are: Orca reads a label by its text, as the
// line is asked for. Its labelled object owns it.
class BrailleLabel final : public QAccessibleInterface, public ReadOnlyLine {
 public:
  BrailleLabel(QAccessibleInterface* labelled, std::function<QString()> words)
      : labelled_(labelled), words_(std::move(words)) {}

  bool isValid() const override { return labelled_->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return labelled_->window(); }
  QAccessibleInterface* parent() const override { return labelled_; }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text /*t*/) const override { return {}; }
  using ReadOnlyLine::text;
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = true;
    return s;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    if (!(match & QAccessible::Labelled)) return {};
    return {qMakePair(labelled_, QAccessible::Relation(QAccessible::Labelled))};
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
  }

 private:
  QString line() const override { return words_(); }

  QAccessibleInterface* labelled_;
  std::function<QString()> words_;
};

// An interface's own relations, and `label` as its label while that has
// words to show.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> withBrailleLabel(
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> own, QAccessible::Id label,
    QAccessible::Relation match) {
  auto* found = static_cast<BrailleLabel*>(QAccessible::accessibleInterface(label));
  if ((match & QAccessible::Label) && found && found->characterCount() > 0)
    own.append(qMakePair(found, QAccessible::Relation(QAccessible::Label)));
  return own;
}

// One row of cells, as a container named after its row ("Riga 2"), so that
// a focus that moves into another row says which one. Nothing on screen
// stands for it: it is the row's cells, grouped.
class RowInterface final : public QAccessibleInterface {
 public:
  RowInterface(BoardView* area, int r) : area_(area), r_(r) {}

  bool isValid() const override { return !area_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(area_.data());
  }
  // None until the view has made its cells, at the first exercise.
  int childCount() const override { return cell(1) ? Board::cellsInRow(r_) : 0; }
  QAccessibleInterface* child(int index) const override {
    CellLabel* found = cell(index + 1);
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* found = child ? qobject_cast<const CellLabel*>(child->object()) : nullptr;
    return found && found->row() == r_ && area_ && found == area_->madeCell(r_, found->column())
               ? found->column() - 1
               : -1;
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
    return t == QAccessible::Name ? qtText(texts::rowName(r_)) : QString();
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
  CellLabel* cell(int c) const { return area_ ? area_->madeCell(r_, c) : nullptr; }

  QPointer<BoardView> area_;
  int r_;
};

// The board view, the window's client area: its children are the panels and
// buttons laid over it, then the rows. Orca passes over it in speech, but
// shows its label before the row on a cell's braille line: the framed cell's
// whole row and its column, which the reader pans back to.
class BoardArea final : public QAccessibleWidget {
 public:
  explicit BoardArea(BoardView* area) : QAccessibleWidget(area, QAccessible::Client) {
    for (int r = 1; r <= Board::kRows; ++r)
      rows_[r] = QAccessible::registerAccessibleInterface(new RowInterface(area, r));
    label_ =
        QAccessible::registerAccessibleInterface(new BrailleLabel(this, [area] { return framedRow(*area); }));
  }
  ~BoardArea() override {
    for (int r = 1; r <= Board::kRows; ++r) QAccessible::deleteAccessibleInterface(rows_[r]);
    QAccessible::deleteAccessibleInterface(label_);
  }
  BoardArea(const BoardArea&) = delete;
  BoardArea& operator=(const BoardArea&) = delete;

  QAccessibleInterface* row(int r) const { return QAccessible::accessibleInterface(rows_[r]); }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return withBrailleLabel(QAccessibleWidget::relations(match), label_, match);
  }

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
  // Every child widget but the cells and the refusal note, whose reason is
  // announced: found again in the tree, it would be read twice.
  QList<QWidget*> others() const {
    QList<QWidget*> rest;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->isWindow() && !qobject_cast<CellLabel*>(w) && !w->property(kUnheard).toBool())
        rest.append(w);
    }
    return rest;
  }

  // The framed cell's whole row and its column ("17 più 3 uguale, colonna
  // 3"), or nothing while no cell has the focus.
  static QString framedRow(const BoardView& area) {
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        if (const CellLabel* cell = area.madeCell(r, c); cell && cell->hasFocus())
          return qtText(rowInWords(area.board(), r) + ", " + texts::columnPlace(c));
      }
    }
    return {};
  }

  std::array<QAccessible::Id, Board::kRows + 1> rows_{};
  QAccessible::Id label_ = 0;
};

// A cell: its value or sign as its name, its place as its description. The
// role is a button's: Space or Enter chooses the framed cell as a click
// would, and Orca speaks a button's description, where it drops a label's.
// Its parent is its row. An operator and "=" are labelled by their word, for
// a braille display, which would show "×" and "÷" in dots 7 and 8 and, in
// contracted Italian, "+" and "=" as digits and "−" as an escape; Orca reads
// the label instead of the name, which speech says as the same word.
class CellInterface final : public QAccessibleWidget {
 public:
  explicit CellInterface(CellLabel* cell) : QAccessibleWidget(cell, QAccessible::Button) {
    // The registry holds the label until the destructor deletes it.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    label_ = QAccessible::registerAccessibleInterface(new BrailleLabel(this, [cell] { return word(*cell); }));
  }
  ~CellInterface() override { QAccessible::deleteAccessibleInterface(label_); }
  CellInterface(const CellInterface&) = delete;
  CellInterface& operator=(const CellInterface&) = delete;

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return withBrailleLabel(QAccessibleWidget::relations(match), label_, match);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qtText(cellSign(static_cast<const CellLabel*>(widget())->shown()));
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

 private:
  // An operator's, a bracket's or "="'s word, nothing for a number: Orca
  // speaks and shows the label, where its own name for "{" would be
  // "aperta graffa".
  static QString word(const CellLabel& cell) {
    const BoardCell& shown = cell.shown();
    if (shown.kind == CellKind::Number || shown.kind == CellKind::Result) return {};
    return qtText(cellInWords(shown));
  }

  QAccessible::Id label_ = 0;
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

// The sentence as a braille display shows it: a label with no name of its
// own, so Orca speaks nothing of it, whose text Orca flashes as the
// notification becomes shown. The text ends in a space: Orca leaves out a
// label whose text is part of the notification's name, taking it for the
// name's own caption, and the display shows the space as one blank cell.
class BrailleLineInterface final : public QAccessibleWidget, public ReadOnlyLine {
 public:
  explicit BrailleLineInterface(QWidget* line) : QAccessibleWidget(line, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text /*t*/) const override { return {}; }
  using ReadOnlyLine::text;

 private:
  QString line() const override {
    const QString sentence = widget()->property(Announcer::kBrailleText).toString();
    return sentence.isEmpty() ? sentence : sentence + QLatin1Char(' ');
  }
};

QAccessibleInterface* windowInterfaces(const QString& key, QObject* object) {
  if (key == QLatin1String("quorvi::BoardView")) return new BoardArea(static_cast<BoardView*>(object));
  if (key == QLatin1String("quorvi::CellLabel")) return new CellInterface(static_cast<CellLabel*>(object));
  if (key == QLatin1String("quorvi::Announcer")) return new AnnouncerInterface(static_cast<QWidget*>(object));
  if (key == QLatin1String("QWidget")) {
    auto* announcer = qobject_cast<Announcer*>(object->parent());
    if (announcer && announcer->notification() == object) {
      return new NotificationInterface(static_cast<QWidget*>(object));
    }
    auto* note = object->parent();
    announcer = note ? qobject_cast<Announcer*>(note->parent()) : nullptr;
    if (announcer && announcer->brailleLine() == object) {
      return new BrailleLineInterface(static_cast<QWidget*>(object));
    }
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

void keepUnheard(QWidget* control) { control->setProperty(kUnheard, true); }

}  // namespace quorvi
