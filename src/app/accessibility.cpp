#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <algorithm>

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

// A cell: its value or sign as its name, its place as its description. The
// role is a button's: Space or Enter chooses the framed cell as a click
// would, and Orca speaks a button's description, where it drops a label's.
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

Announcer::Announcer(QWidget* window) : QWidget(window), notification_(new QWidget(this)) {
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
