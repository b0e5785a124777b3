// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/quorvi1.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "accessibility/accessibility.h"
#include "accessibility/announcer.h"
#include "accessibility/exercise_speech.h"
#include "board/check.h"
#include "board_view/board_view.h"
#include "board_view/cell_label.h"
#include "controls/check_mark.h"
#include "controls/fitted_label.h"
#include "controls/no_picture.h"
#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "controls/radio_group.h"
#include "keyboard/keyboard_play.h"
#include "model/texts.h"
#include "touch/number_pad.h"
#include "touch/touch_play.h"
#include "window/clock_seed.h"
#include "window/default_buttons.h"
#include "window/desktop_integration.h"
#include "window/refusal_note.h"
#include "window/scaling.h"
#include "window/window_manager.h"

namespace quorvi {
namespace {

// The layout is drawn for a screen 500 pixels high and scaled once, at
// start-up, by the real screen's height over this.
constexpr int kDesignScreenHeight = layout::kDesignHeight;
constexpr int kFontPoints = layout::kFontPoints;
constexpr int kTimerInterval = 1000;  // ms
constexpr int kLevelColumns = 3;
constexpr int kStartLevel = 1;  // the item "2"
constexpr QRect kWindowDesign{layout::kWindow.left, layout::kWindow.top, layout::kWindow.width,
                              layout::kWindow.height};  // the client area, below the menu bar

// A name missing from the layout's table is a typing error in this file: it
// ends the program at the first start, in every build type.
QRect design(const char* name) {
  if (const layout::Placement* p = layout::placement(name)) {
    return {p->design.left, p->design.top, p->design.width, p->design.height};
  }
  std::fprintf(stderr, "Quorvi: no placement for the control \"%s\"\n", name);
  checkFailed("control name without a placement", __FILE__, __LINE__);
}

QStringList levelItems() {
  QStringList items;
  for (std::string_view level : texts::kLevels) items.append(qtText(level));
  return items;
}

// The information message: its lines parted by '\r', as the box expects.
QString information() {
  QStringList lines;
  for (std::string_view line : texts::kInformation) lines.append(qtText(line));
  return lines.join(QLatin1Char('\r'));
}

// "MS Sans Serif" where it exists, else a plain sans-serif of the same size.
// Liberation Sans keeps the proportions of the common Windows sans the layout
// was drawn with: DejaVu Sans, Debian's usual fallback, is so much wider that
// a three-digit number must be squeezed to 72 % of its width to fit a cell
// (82 % in Liberation Sans).
QFont windowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(kFontPoints);
  font.setWeight(QFont::Normal);
  return font;
}

void paint(QWidget* widget, const QColor& colour) {
  QPalette look = widget->palette();
  look.setColor(QPalette::Window, colour);
  widget->setPalette(look);
  widget->setAutoFillBackground(true);
}

template <typename Widget>
Widget* place(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(design(name));
  return widget;
}

QFrame* makePanel(QWidget* parent, const char* name, const QColor& colour) {
  auto* panel = place(new QFrame(parent), name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  paint(panel, colour);
  return panel;
}

QPushButton* makeOkButton(QWidget* parent, const char* name) {
  auto* button = place(new QPushButton(checkMarkIcon(), qtText(texts::kOk), parent), name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

Tquorvi1f::Tquorvi1f(WindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      screenHeight_(options.screenHeight),
      room_(options.clientArea),
      random_(options.random),
      messageBox_(std::move(options.messageBox)) {
  installAccessibility();
  if (!messageBox_) messageBox_ = [this](const MessageBoxRequest& request) { execMessageBox(request, this); };

  setObjectName(QStringLiteral("quorvi1f"));
  setWindowTitle(qtText(texts::kCaption));
  setFont(windowFont());
  createMenu();
  createClientArea();
  // Cells first: the panels and buttons made after them are drawn over them.
  createQuestionPanel();
  createNoPanel();
  createContinua();
  refusalNote_ = place(new RefusalNote(clientArea), "refusalNote");
  refusalNote_->setFont(windowFont());  // its own, so the scaling enlarges it with the cells
  createStartPanel();
  setKeyboardOrder();
  createTimer();
  installEventFilter(new DefaultButtons({BitBtn1, BitBtn2}, this));
  listenToTheExercise();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });

  FormCreate();
}

// The board and the engine go before the child widgets do: nothing may reach
// them from a listener or a key filter while the widgets are torn down.
Tquorvi1f::~Tquorvi1f() {
  board_.setListener({});
  engine_.unsubscribe(*speech_);
  engine_.unsubscribe(*this);
  engine_.unsubscribe(*refusalNote_);
  engine_.unsubscribe(*touch_);
  engine_.unsubscribe(*keyboard_);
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
  clientArea = new BoardView(board_, windowFont());
  clientArea->setFixedSize(kWindowDesign.size());
  paint(clientArea, toQColor(clTeal));
  connect(clientArea, &BoardView::cellPressed, this, &Tquorvi1f::La01MouseDown);
  connect(clientArea, &BoardView::cellReleased, this, &Tquorvi1f::La01MouseUp);
  qApp->installEventFilter(clientArea);
  scroller->setWidget(clientArea);
  setCentralWidget(scroller);
  move(kWindowDesign.topLeft());
  resize(kWindowDesign.width(), kWindowDesign.height() + MainMenu1->sizeHint().height());
}

void Tquorvi1f::createQuestionPanel() {
  calc = makePanel(clientArea, "calc", toQColor(clTeal));
  Label1 = place(new FittedLabel(calc), "Label1");
  Label1->setFont(windowFont());
  Label1->setAlignment(Qt::AlignCenter);
  paint(Label1, toQColor(clSilver));
  Label1->setPalette(withFixedText(Label1->palette(), clSilver));
  Edit1 = place(new QLineEdit(calc), "Edit1");
  Edit1->setFont(windowFont());
  Edit1->setAlignment(Qt::AlignCenter);
  Edit1->setAccessibleName(qtText(texts::kAnswerBoxName));
  BitBtn1 = makeOkButton(calc, "BitBtn1");
  connect(BitBtn1, &QPushButton::clicked, this, &Tquorvi1f::BitBtn1Click);
  calc->hide();
}

void Tquorvi1f::createNoPanel() {
  Panel2 = makePanel(clientArea, "Panel2", palette().color(QPalette::Button));
  Panel2->setAccessibleName(qtText(texts::kNoPanelName));
  // Drawn at its own size from the top-left corner; the panel's colour shows
  // wherever the image area is larger, and what does not fit is cut off.
  Image1 = place(new QLabel(Panel2), "Image1");
  // The picture is drawn the first time a wrong answer shows it: many runs
  // never need it, and start-up should not pay for it.
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Panel2->hide();
}

void Tquorvi1f::createContinua() {
  continua = place(new QPushButton(qtText(texts::kContinua), clientArea), "continua");
  continua->hide();
  connect(continua, &QPushButton::clicked, this, &Tquorvi1f::continuaClick);
}

void Tquorvi1f::createStartPanel() {
  Panel1 = makePanel(clientArea, "Panel1", toQColor(clSkyBlue));
  Panel1->setPalette(withFixedText(Panel1->palette(), clSkyBlue));
  Label3 = place(new FittedLabel(Panel1), "Label3");
  Label2 = place(new FittedLabel(Panel1), "Label2");
  Label3->setText(qtText(texts::kStartHint));
  Label2->setText(qtText(texts::kClickHint));
  for (QLabel* label : {Label3, Label2}) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  livello = new RadioGroup(QStringLiteral("livello"), qtText(texts::kLevelTitle), levelItems(), kLevelColumns,
                           Panel1);
  livello->setGeometry(design("livello"));
  livello->setItemIndex(kStartLevel);
  // Read with the level that has the focus; a panel's description is not.
  for (int i = 0; i < livello->count(); ++i)
    livello->item(i)->setAccessibleDescription(qtText(texts::kKeyboardInstructions));
  BitBtn2 = makeOkButton(Panel1, "BitBtn2");
  connect(BitBtn2, &QPushButton::clicked, this, &Tquorvi1f::BitBtn2Click);
}

// calc, Panel2, continua, Panel1; inside calc Edit1, BitBtn1; inside Panel1
// livello, BitBtn2. The first control that can take the focus at start is
// the selected level, so Enter starts the exercise at once.
void Tquorvi1f::setKeyboardOrder() {
  QList<QWidget*> order{Edit1, BitBtn1, continua};
  for (int i = 0; i < livello->count(); ++i) order.append(livello->item(i));
  order.append(BitBtn2);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  livello->item(livello->itemIndex())->setFocus();
}

void Tquorvi1f::createTimer() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTimerInterval);
  connect(Timer1, &QTimer::timeout, this, &Tquorvi1f::Timer1Timer);
  Timer1->start();
}

// The pad comes with the first question asked by touch, in the cells' font
// and at the layout's scale, which by then is known.
void Tquorvi1f::createTouchPlay() {
  TouchPlay::Hooks hooks;
  hooks.makePad = [this] {
    const int scale = layoutScale_ != 0 ? layoutScale_ : kDesignScreenHeight;
    return new NumberPad(*Edit1, *BitBtn1, clientArea->cell(1, 1)->font(), scale, kDesignScreenHeight,
                         clientArea);
  };
  hooks.keepInView = [this](QWidget* control) { keepInView(control); };
  touch_ = new TouchPlay(std::move(hooks), *scroller, this);
}

// The one list of who hears the exercise's moments. The engine tells each
// moment to them in the order they subscribe here, and the order matters:
//   1. the speech (ExerciseSpeech), first: it puts the question into the
//      answer box's description before the window moves the focus there, so
//      a screen reader reads the question with the focus;
//   2. this window: panels, colours, Timer1 and the focus; a box it shows
//      (the error box) has come and gone before the rest hear the moment;
//   3. the refusal note (RefusalNote): it only shows and hides itself, and
//      could stand anywhere;
//   4. the touch play (TouchPlay): the number pad shows once the question
//      panel does, and goes with it;
//   5. the keyboard frame (KeyboardPlay), last: it takes the focus once the
//      panels are as the moment wants them.
// A new listener subscribes here, in its place, and says why it stands there.
void Tquorvi1f::listenToTheExercise() {
  announcer_ = new Announcer(this);
  speech_ = std::make_unique<ExerciseSpeech>(board_, *announcer_, *Edit1);
  createTouchPlay();
  keyboard_ = new KeyboardPlay(engine_, board_, *clientArea, this);
  qApp->installEventFilter(keyboard_);
  engine_.subscribe(*speech_);
  engine_.subscribe(*this);
  engine_.subscribe(*refusalNote_);
  engine_.subscribe(*touch_);
  engine_.subscribe(*keyboard_);
}

void Tquorvi1f::FormCreate() {
  // Otherwise the scaling waits for the room the maximized window gets.
  if (screenHeight_ > 0 || !room_.isEmpty()) scaleLayout(room_);
  if (!random_) {
    ownRandom_ = std::make_unique<SeededRandom>(clockSeed());
    random_ = ownRandom_.get();
  }
}

// Once, from the design geometry: the layout is never laid out a second time.
void Tquorvi1f::scaleLayout(const QSize& room) {
  QUORVI_CHECK(layoutScale_ == 0, "the layout is scaled once");
  const int screenHeight =
      screenHeight_ > 0 ? screenHeight_ : QGuiApplication::primaryScreen()->geometry().height();
  layoutScale_ = fittedScale(screenHeight, room, kWindowDesign.size(), kDesignScreenHeight);
  scaleControls(clientArea, layoutScale_, kDesignScreenHeight);
  clientArea->setFixedSize(scaledSize(kWindowDesign.size(), layoutScale_, kDesignScreenHeight));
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
  } else if (room == kWindowDesign.size() && geometry().size() != screen()->availableGeometry().size()) {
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

void Tquorvi1f::La01MouseDown(int r, int c) { engine_.La01MouseDown(r, c); }

void Tquorvi1f::La01MouseUp(int r, int c) { engine_.La01MouseUp(r, c); }

void Tquorvi1f::BitBtn1Click() { engine_.answer(Edit1->text().toStdString()); }

void Tquorvi1f::BitBtn2Click() { engine_.startExercise(livello->itemIndex(), *random_); }

void Tquorvi1f::continuaClick() { engine_.nextExercise(*random_); }

void Tquorvi1f::Timer1Timer() {
  Timer1->stop();
  Panel2->hide();
}

void Tquorvi1f::Informazioni1Click() { showMessage(QMessageBox::NoIcon, information()); }

// When the box goes, the keyboard comes back to where it was. Without a
// window manager nobody else would give it back: X hands it to the root window.
void Tquorvi1f::showMessage(QMessageBox::Icon icon, const QString& text) {
  const QPointer<QWidget> focused = focusWidget();
  messageBox_({icon, programTitle(), text});
  if (!isVisible()) return;
  activateWindow();
  if (focused && focused->isVisible()) focused->setFocus(Qt::OtherFocusReason);
}

// The start panel goes for the rest of the run: the level stays.
void Tquorvi1f::exerciseStarted() {
  Panel1->hide();
  continua->hide();
}

void Tquorvi1f::questionAsked(const Question& question) {
  calc->show();
  keepInView(calc);
  Label1->setText(qtText(texts::questionCaption(question)));
  Edit1->setFocus();
}

void Tquorvi1f::wrongAnswer() {
  paint(Panel2, toQColor(clBlue));
  showPanel2();
  enableTimer1();
  clearEdit1();
}

// A "NO!" still shown from an earlier try goes at the next tick.
void Tquorvi1f::rightAnswer() {
  enableTimer1();
  clearEdit1();
  Label1->setText(QString());
  calc->hide();
}

void Tquorvi1f::answerDiscarded() { clearEdit1(); }

void Tquorvi1f::answerNotANumber(const std::string& typed) {
  showMessage(QMessageBox::Critical, qtText(texts::conversionError(typed)));
}

// With the focus on it, Enter starts the next exercise.
void Tquorvi1f::exerciseFinished(std::int32_t /*result*/) {
  continua->show();
  continua->setFocus(Qt::OtherFocusReason);
}

// setText, not clear(): clear() is an edit the box can undo, and a history
// kept from answer to answer would grow all day long.
void Tquorvi1f::clearEdit1() { Edit1->setText(QString()); }

void Tquorvi1f::showPanel2() {
  // Drawn for the screen the window is on now, sharp on a high-density one.
  const qreal scale = Image1->devicePixelRatioF();
  if (Image1->pixmap().isNull() || Image1->pixmap().devicePixelRatio() != scale)
    Image1->setPixmap(QPixmap::fromImage(noPicture(scale)));
  Panel2->show();
}

// QTimer::start() would restart a running timer and push its tick back.
void Tquorvi1f::enableTimer1() {
  if (!Timer1->isActive()) Timer1->start();
}

}  // namespace quorvi
