// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/quorvi1.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>

#include "accessibility/accessibility.h"
#include "accessibility/announcer.h"
#include "accessibility/exercise_speech.h"
#include "board_view/board_view.h"
#include "board_view/cell_label.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "controls/radio_group.h"
#include "keyboard/keyboard_play.h"
#include "layout/layout.h"
#include "layout/look.h"
#include "layout/scaling.h"
#include "model/check.h"
#include "model/texts.h"
#include "panels/no_panel.h"
#include "panels/question_panel.h"
#include "panels/refusal_note.h"
#include "panels/start_panel.h"
#include "program/clock_seed.h"
#include "program/desktop_integration.h"
#include "program/window_manager.h"
#include "touch/number_pad.h"
#include "touch/touch_play.h"
#include "window/default_buttons.h"

namespace quorvi {
namespace {

// The layout is drawn for a screen 500 pixels high and scaled once, at
// start-up, by the real screen's height over this.
constexpr int kDesignScreenHeight = layout::kDesignHeight;

// The information message of the window's kind of exercise: its lines
// parted by '\r', as the box expects.
QString information(ExerciseKind kind) {
  QStringList lines;
  for (std::string_view line : texts::information(kind)) lines.append(qtText(line));
  return lines.join(QLatin1Char('\r'));
}

// The window's own draws: from the name when a class's exercises are asked
// for, else from the clock.
std::unique_ptr<RandomSource> ownDraws(const WindowOptions& options) {
  if (options.random) return nullptr;
  if (!options.exerciseName.empty())
    return std::make_unique<NamedRandom>(options.exerciseName, static_cast<std::uint8_t>(options.kind));
  return std::make_unique<SeededRandom>(clockSeed());
}

}  // namespace

Tquorvi1f::Tquorvi1f(WindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      screenHeight_(options.screenHeight),
      room_(options.clientArea),
      ownRandom_(ownDraws(options)),
      session_(options.random ? *options.random : *ownRandom_, options.kind),
      messageBox_(std::move(options.messageBox)),
      exerciseName_(std::move(options.exerciseName)) {
  installAccessibility();
  if (!messageBox_) messageBox_ = [this](const MessageBoxRequest& request) { execMessageBox(request, this); };

  setObjectName(QStringLiteral("quorvi1f"));
  setWindowTitle(qtText(texts::kCaption));
  session_.startAt(options.firstExercise);
  showExerciseName();
  setFont(windowFont());
  createMenu();
  createClientArea();
  createPanels();
  setKeyboardOrder();
  installEventFilter(new DefaultButtons({question_->okButton(), start_->okButton()}, this));
  listenToTheExercise();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });

  FormCreate();
}

// The session goes before the child widgets do: nothing may reach it from a
// listener or a key filter while the widgets are torn down, nor reach them
// from the session.
Tquorvi1f::~Tquorvi1f() {
  session_.watchBoard({});
  session_.setSay({});
  for (ExerciseEvents* listener : listeners_) session_.unsubscribe(*listener);
  qApp->removeEventFilter(keyboard_);
  qApp->removeEventFilter(clientArea);
}

CellLabel* Tquorvi1f::cellWidget(int r, int c) const { return clientArea->cell(r, c); }

void Tquorvi1f::createMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Informazioni1 = MainMenu1->addAction(qtText(texts::kMenuItem));
  Informazioni1->setObjectName(QStringLiteral("Informazioni1"));
  connect(Informazioni1, &QAction::triggered, this, &Tquorvi1f::Informazioni1Click);
  addDesktopKeys(*this, *Informazioni1);
}

// The board view is the client area; the layout may come out larger than a
// restored window: it scrolls.
void Tquorvi1f::createClientArea() {
  scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("scroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  paint(scroller->viewport(), toQColor(clTeal));
  clientArea = new BoardView(session_.board(), windowFont());
  session_.watchBoard([view = clientArea](int r, int c) { view->cellChanged(r, c); });
  const QRect designed = windowDesign();
  clientArea->setFixedSize(designed.size());
  paint(clientArea, toQColor(clTeal));
  connect(clientArea, &BoardView::cellPressed, this, [this](int r, int c) { session_.press(r, c); });
  connect(clientArea, &BoardView::cellReleased, this, [this](int r, int c) { session_.release(r, c); });
  connect(clientArea, &BoardView::pressEnded, this, [this] { session_.endPress(); });
  qApp->installEventFilter(clientArea);
  scroller->setWidget(clientArea);
  setCentralWidget(scroller);
  move(designed.topLeft());
  resize(designed.width(), designed.height() + MainMenu1->sizeHint().height());
}

// In the order they are drawn over the board and read by a screen reader:
// calc, Panel2, continua, Panel1; the note, read by nobody, between them.
void Tquorvi1f::createPanels() {
  question_ = new QuestionPanel(
      session_, clientArea, [this](QWidget* control) { keepInView(control); }, this);
  no_ = new NoPanel(clientArea, this);
  refusalNote_ = place(new RefusalNote(clientArea), "refusalNote");
  refusalNote_->setFont(windowFont());  // its own, so the scaling enlarges it with the cells
  start_ = new StartPanel(session_, clientArea, this);
}

// calc, Panel2, continua, Panel1; inside calc Edit1, BitBtn1; inside Panel1
// livello, BitBtn2. The first control that can take the focus at start is
// the selected level, so Enter starts the exercise at once.
void Tquorvi1f::setKeyboardOrder() {
  RadioGroup* livello = start_->levels();
  QList<QWidget*> order{question_->answerBox(), question_->okButton(), start_->continuaButton()};
  for (int i = 0; i < livello->count(); ++i) order.append(livello->item(i));
  order.append(start_->okButton());
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  livello->item(livello->itemIndex())->setFocus();
}

// The pad comes with the first question asked by touch, in the cells' font
// and at the layout's scale, which by then is known.
void Tquorvi1f::createTouchPlay() {
  TouchPlay::Hooks hooks;
  hooks.makePad = [this] {
    const int scale = layoutScale_ != 0 ? layoutScale_ : kDesignScreenHeight;
    return new NumberPad(*question_->answerBox(), *question_->okButton(), clientArea->cell(1, 1)->font(),
                         scale, kDesignScreenHeight, clientArea);
  };
  hooks.keepInView = [this](QWidget* control) { keepInView(control); };
  touch_ = new TouchPlay(std::move(hooks), *scroller, this);
}

// The one list of who hears the exercise's moments. The session's own
// frame and narration hear each moment first, and the speech says the
// narration's sentence then: it puts the question into the answer box's
// description before the question panel moves the focus there, so a screen
// reader reads the question with the focus. The views hear each moment in
// the order they subscribe here, and the order matters:
//   1. the panels that show the exercise (QuestionPanel, NoPanel,
//      StartPanel with "continua"): each shows, hides and gives the focus to
//      its own controls, and none of them looks at another's;
//   2. this window: the error boxes; each has come and gone before the rest
//      hear the moment;
//   3. the refusal note (RefusalNote): it only shows and hides itself, and
//      could stand anywhere after the window;
//   4. the touch play (TouchPlay): the number pad shows once the question
//      panel does, and goes with it;
//   5. the keyboard play (KeyboardPlay), last: it puts the focus on the
//      framed cell once the panels are as the moment wants them.
// A new listener subscribes here, in its place, and says why it stands there.
void Tquorvi1f::listenToTheExercise() {
  announcer_ = new Announcer(this);
  connect(start_, &StartPanel::howToPlayRead, announcer_, &Announcer::flash);
  speech_ = std::make_unique<ExerciseSpeech>(*announcer_, *question_->answerBox());
  session_.setSay([speech = speech_.get()](const Heard& heard) { speech->say(heard); });
  createTouchPlay();
  keyboard_ = new KeyboardPlay(session_, *clientArea, this);
  qApp->installEventFilter(keyboard_);
  listeners_ = {question_, no_, start_, this, refusalNote_, touch_, keyboard_};
  for (ExerciseEvents* listener : listeners_) session_.subscribe(*listener);
}

// Otherwise the scaling waits for the room the maximized window gets.
void Tquorvi1f::FormCreate() {
  if (screenHeight_ > 0 || !room_.isEmpty()) scaleLayout(room_);
}

// Once, from the design geometry: the layout is never laid out a second time.
void Tquorvi1f::scaleLayout(const QSize& room) {
  QUORVI_CHECK(layoutScale_ == 0, "the layout is scaled once");
  const int screenHeight =
      screenHeight_ > 0 ? screenHeight_ : QGuiApplication::primaryScreen()->geometry().height();
  const QSize designed = windowDesign().size();
  // An empty room sets no limit.
  layoutScale_ = layout::fittedScale(screenHeight, room.width(), room.height(), designed.width(),
                                     designed.height(), kDesignScreenHeight);
  scaleControls(clientArea, layoutScale_, kDesignScreenHeight);
  clientArea->setScale(layoutScale_, kDesignScreenHeight);
  clientArea->setFixedSize(scaledSize(designed, layoutScale_, kDesignScreenHeight));
}

// Shown maximized, the window waits for its first expose: by then a window
// manager has given it its maximized size (inside the frame, outside the
// desktop's panels), and nothing has been painted yet.
void Tquorvi1f::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  touch_->watch(windowHandle());
  if (layoutScale_ != 0 || event->spontaneous()) return;
  // On a bare X server nobody maximizes the window: it takes the screen's
  // free area itself, after the wish, so its restored geometry stays the
  // designed one.
  if (isMaximized() && !windowManagerRuns(this)) setGeometry(screen()->availableGeometry());
  windowHandle()->installEventFilter(this);
}

bool Tquorvi1f::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() &&
      (layoutScale_ != 0 || fitToWindow())) {
    windowHandle()->removeEventFilter(this);
  }
  return QMainWindow::eventFilter(watched, event);
}

// The room below the menu bar; shown restored, the room it would have
// maximized, as far as the screen tells. False while a window manager that
// maps the window before it maximizes it has not done so yet: the window
// then grows, and its new part is exposed.
bool Tquorvi1f::fitToWindow() {
  QSize room = centralWidget()->size();
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    room = screen()->availableGeometry().size() - QSize(0, MainMenu1->height());
  } else if (room == windowDesign().size() && geometry().size() != screen()->availableGeometry().size()) {
    return false;
  }
  scaleLayout(room);
  return true;
}

// A restored window scrolls: whatever takes the keyboard, a cell's frame or
// the question panel's answer box, is scrolled into view with its panel.
void Tquorvi1f::keepInView(QWidget* focused) {
  if (focused == nullptr || !clientArea->isAncestorOf(focused)) return;
  QWidget* control = focused;
  while (control->parentWidget() != clientArea) control = control->parentWidget();
  scroller->ensureWidgetVisible(control, 0, 0);
}

void Tquorvi1f::Informazioni1Click() { showMessage(QMessageBox::NoIcon, information(session_.kind())); }

// When the box goes, the keyboard comes back to where it was. Without a
// window manager nobody else would give it back: X hands it to the root window.
void Tquorvi1f::showMessage(QMessageBox::Icon icon, const QString& text) {
  const QPointer<QWidget> focused = focusWidget();
  messageBox_({icon, programTitle(), text});
  if (!isVisible()) return;
  activateWindow();
  if (focused && focused->isVisible()) focused->setFocus(Qt::OtherFocusReason);
}

void Tquorvi1f::exerciseStarted() { showExerciseName(); }

void Tquorvi1f::showExerciseName() {
  if (exerciseName_.empty()) return;
  setWindowTitle(qtText(texts::namedCaption(exerciseName_, session_.exerciseNumber())));
}

void Tquorvi1f::answerNotANumber(const std::string& typed) {
  showMessage(QMessageBox::Critical, qtText(texts::conversionError(typed)));
}

// Told only once the window is built, so the message box is there.
void Tquorvi1f::internalFault(const std::string& message) {
  showMessage(QMessageBox::NoIcon, QString::fromStdString(message));
}

}  // namespace quorvi
