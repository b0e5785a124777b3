// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorvi1.h"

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

#include "accessibility.h"
#include "board/check.h"
#include "cell_label.h"
#include "check_mark.h"
#include "clock_seed.h"
#include "default_buttons.h"
#include "fitted_label.h"
#include "keyboard_play.h"
#include "no_picture.h"
#include "qt_colour.h"
#include "radio_group.h"
#include "scaling.h"
#include "touch/number_pad.h"
#include "touch/touch_play.h"
#include "window_manager.h"

namespace quorvi {
namespace {

// The layout is drawn for a screen 500 pixels high and scaled once, at
// start-up, by the real screen's height over this.
constexpr int kDesignScreenHeight = 500;
constexpr int kFontPoints = 12;
constexpr int kTimerInterval = 1000;  // ms
constexpr int kLevelColumns = 3;
constexpr int kStartLevel = 1;                      // the item "2"
constexpr QRect kWindowDesign{174, 116, 680, 442};  // the client area, below the menu bar

// Design geometry, in pixels at 96 dpi, each control relative to its parent.
struct Placement {
  const char* name;
  QRect design;
};
constexpr Placement kPlacements[] = {
    {"calc", {400, 160, 217, 41}},    {"Label1", {4, 10, 73, 20}},      {"Edit1", {88, 10, 49, 28}},
    {"BitBtn1", {152, 8, 57, 25}},    {"Panel2", {551, 72, 121, 121}},  {"Image1", {4, 4, 112, 112}},
    {"continua", {432, 256, 75, 25}}, {"Panel1", {216, 199, 390, 218}}, {"Label3", {36, 50, 265, 20}},
    {"Label2", {36, 72, 314, 20}},    {"livello", {36, 94, 185, 57}},   {"BitBtn2", {256, 120, 97, 33}},
};

// A name missing from the table is a typing error in this file: it ends the
// program at the first start, in every build type.
QRect design(const char* name) {
  for (const Placement& p : kPlacements) {
    if (qstrcmp(p.name, name) == 0) return p.design;
  }
  std::fprintf(stderr, "Quorvi: no placement for the control \"%s\"\n", name);
  checkFailed("control name without a placement", __FILE__, __LINE__);
}

// What the window says, in the child's language.
struct Texts {
  QString caption = QStringLiteral("Quorvi");
  QString ok = QStringLiteral("OK");
  QString continua = QStringLiteral("continua");
  QString edit1Name = QStringLiteral("risposta");  // what a screen reader calls the answer box
  QString panel2Name = QStringLiteral("NO!");
  QString label3 = QStringLiteral("Dopo aver scelto il grado di difficoltà...");
  QString label2 = QStringLiteral("Clicca col mouse sull'operazione da eseguire");
  QString livello = QStringLiteral("Grado di difficoltà");
  QStringList levels{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  QString menuItem = QStringLiteral("Informazioni");
  QStringList information{
      QStringLiteral("Programma in versione sperimentale. -  ver. 0.1"),
      QStringLiteral("Nel primo rigo bisogna cliccare sul simbolo di una moltiplicazione o divisione"),
      QStringLiteral(
          "Poi si decide se eseguire la prima addizione o sottrazione o anche se farne più di una"),
      QStringLiteral("E'sempre possibile scegliere di calcolare il risultato finale"),
      QStringLiteral("- - - - - - - - - - - - - - - - - - - - - "),
      QStringLiteral("Quorvi - esercizio di aritmetica"),
  };
};
const Texts& texts() {
  static const Texts t;
  return t;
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
  auto* button = place(new QPushButton(checkMarkIcon(), texts().ok, parent), name);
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
  setWindowTitle(texts().caption);
  setFont(windowFont());

  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Informazioni1 = MainMenu1->addAction(texts().menuItem);
  Informazioni1->setObjectName(QStringLiteral("Informazioni1"));
  connect(Informazioni1, &QAction::triggered, this, &Tquorvi1f::Informazioni1Click);

  // The layout may come out larger than a restored window: it scrolls.
  scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("scroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  paint(scroller->viewport(), toQColor(clTeal));
  clientArea = new QWidget;
  clientArea->setObjectName(QStringLiteral("clientArea"));
  clientArea->setFixedSize(kWindowDesign.size());
  paint(clientArea, toQColor(clTeal));
  scroller->setWidget(clientArea);
  setCentralWidget(scroller);
  move(kWindowDesign.topLeft());
  resize(kWindowDesign.width(), kWindowDesign.height() + MainMenu1->sizeHint().height());

  // Cells first: the panels and buttons made after them are drawn over them.
  createCells();
  createQuestionPanel();
  createNoPanel();
  continua = place(new QPushButton(texts().continua, clientArea), "continua");
  continua->hide();
  connect(continua, &QPushButton::clicked, this, &Tquorvi1f::continuaClick);
  createStartPanel();
  setKeyboardOrder();
  createKeyboardPlay();
  createTouchPlay();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTimerInterval);
  connect(Timer1, &QTimer::timeout, this, &Tquorvi1f::Timer1Timer);
  Timer1->start();

  installEventFilter(new DefaultButtons({BitBtn1, BitBtn2}, this));
  announcer_ = new Announcer(this);
  speech_ = std::make_unique<ExerciseSpeech>(board_, *announcer_, *Edit1);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });

  FormCreate();
}

// The board and the engine go before the child widgets do: nothing may reach
// them from a listener or a key filter while the widgets are torn down.
Tquorvi1f::~Tquorvi1f() {
  board_.setListener({});
  qApp->removeEventFilter(keyboard_);
}

void Tquorvi1f::createCells() {
  const QFont font = windowFont();
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      auto* cell = new CellLabel(r, c, font, clientArea);
      cell->showCell(board_.cell(r, c));
      connect(cell, &CellLabel::mouseDown, this, &Tquorvi1f::La01MouseDown);
      connect(cell, &CellLabel::mouseUp, this, &Tquorvi1f::La01MouseUp);
    }
  }
}

void Tquorvi1f::createQuestionPanel() {
  calc = makePanel(clientArea, "calc", toQColor(clTeal));
  Label1 = place(new FittedLabel(calc), "Label1");
  Label1->setFont(windowFont());
  Label1->setAlignment(Qt::AlignCenter);
  paint(Label1, toQColor(clSilver));
  Edit1 = place(new QLineEdit(calc), "Edit1");
  Edit1->setFont(windowFont());
  Edit1->setAlignment(Qt::AlignCenter);
  Edit1->setAccessibleName(texts().edit1Name);
  BitBtn1 = makeOkButton(calc, "BitBtn1");
  connect(BitBtn1, &QPushButton::clicked, this, &Tquorvi1f::BitBtn1Click);
  calc->hide();
}

void Tquorvi1f::createNoPanel() {
  Panel2 = makePanel(clientArea, "Panel2", palette().color(QPalette::Button));
  Panel2->setAccessibleName(texts().panel2Name);
  // Drawn at its own size from the top-left corner; the panel's colour shows
  // wherever the image area is larger, and what does not fit is cut off.
  Image1 = place(new QLabel(Panel2), "Image1");
  // The picture is drawn the first time a wrong answer shows it: many runs
  // never need it, and start-up should not pay for it.
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Panel2->hide();
}

void Tquorvi1f::createStartPanel() {
  Panel1 = makePanel(clientArea, "Panel1", toQColor(clSkyBlue));
  Label3 = place(new FittedLabel(Panel1), "Label3");
  Label2 = place(new FittedLabel(Panel1), "Label2");
  Label3->setText(texts().label3);
  Label2->setText(texts().label2);
  for (QLabel* label : {Label3, Label2}) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  livello = new RadioGroup(QStringLiteral("livello"), texts().livello, texts().levels, kLevelColumns, Panel1);
  livello->setGeometry(design("livello"));
  livello->setItemIndex(kStartLevel);
  // Read with the level that has the focus; a panel's description is not.
  for (int i = 0; i < livello->count(); ++i)
    livello->item(i)->setAccessibleDescription(keyboardInstructions());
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

void Tquorvi1f::createKeyboardPlay() {
  KeyboardPlay::Hooks hooks;
  hooks.currentRow = [this] { return int{state_.currentRow}; };
  hooks.cell = [this](int r, int c) { return cells_[r][c]; };
  hooks.boardOpen = [this] { return boardOpen(); };
  hooks.press = [this](int r, int c) { La01MouseDown(r, c); };
  hooks.release = [this](int r, int c) { La01MouseUp(r, c); };
  keyboard_ = new KeyboardPlay(board_, std::move(hooks), this);
  qApp->installEventFilter(keyboard_);
}

// The pad comes with the first question asked by touch, in the cells' font
// and at the layout's scale, which by then is known.
void Tquorvi1f::createTouchPlay() {
  TouchPlay::Hooks hooks;
  hooks.makePad = [this] {
    const int scale = layoutScale_ != 0 ? layoutScale_ : kDesignScreenHeight;
    return new NumberPad(*Edit1, *BitBtn1, cells_[1][1]->font(), scale, kDesignScreenHeight, clientArea);
  };
  hooks.keepInView = [this](QWidget* control) { keepInView(control); };
  touch_ = new TouchPlay(std::move(hooks), *scroller, this);
}

// An exercise is running and waits for the choice of a cell: no question
// open, not finished.
bool Tquorvi1f::boardOpen() const { return engine_.phase() == Phase::Working; }

void Tquorvi1f::FormCreate() {
  // Otherwise the scaling waits for the room the maximized window gets.
  if (screenHeight_ > 0 || !room_.isEmpty()) scaleLayout(room_);
  if (!random_) {
    ownRandom_ = std::make_unique<SeededRandom>(clockSeed());
    random_ = ownRandom_.get();
  }
  fillBoardTables();
}

// Once, from the design geometry: the layout is never laid out a second time.
void Tquorvi1f::scaleLayout(const QSize& room) {
  Q_ASSERT(layoutScale_ == 0);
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

// By name, not by the order the cells were made in.
void Tquorvi1f::fillBoardTables() {
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      cells_[r][c] = clientArea->findChild<CellLabel*>(QString::fromStdString(Board::cellName(r, c)),
                                                       Qt::FindDirectChildrenOnly);
      QUORVI_CHECK(cells_[r][c] != nullptr, "a cell widget missing from the board tables");
    }
  }
  board_.setListener([this](int r, int c) { cells_[r][c]->showCell(board_.cell(r, c)); });
}

void Tquorvi1f::La01MouseDown(int r, int c) { engine_.La01MouseDown(r, c); }

void Tquorvi1f::La01MouseUp(int r, int c) { engine_.La01MouseUp(r, c); }

void Tquorvi1f::BitBtn1Click() {
  engine_.answer(Edit1->text().toStdString());
  if (boardOpen()) keyboard_->frameCurrentRow();
}

void Tquorvi1f::BitBtn2Click() {
  engine_.startExercise(livello->itemIndex(), *random_);
  keyboard_->startRow();
}

void Tquorvi1f::continuaClick() {
  engine_.nextExercise(*random_);
  keyboard_->startRow();
}

void Tquorvi1f::Timer1Timer() {
  Timer1->stop();
  Panel2->hide();
}

void Tquorvi1f::Informazioni1Click() {
  showMessage(QMessageBox::NoIcon, texts().information.join(QLatin1Char('\r')));
}

// When the box goes, the keyboard comes back to where it was. Without a
// window manager nobody else would give it back: X hands it to the root window.
void Tquorvi1f::showMessage(QMessageBox::Icon icon, const QString& text) {
  const QPointer<QWidget> focused = focusWidget();
  messageBox_({icon, programTitle(), text});
  if (!isVisible()) return;
  activateWindow();
  if (focused && focused->isVisible()) focused->setFocus(Qt::OtherFocusReason);
}

// The level stays for the rest of the run.
void Tquorvi1f::hideStartPanel() { Panel1->hide(); }

// With the focus on it, Enter starts the next exercise.
void Tquorvi1f::showContinua() {
  continua->show();
  continua->setFocus(Qt::OtherFocusReason);
}

void Tquorvi1f::hideContinua() { continua->hide(); }

void Tquorvi1f::showCalc() {
  calc->show();
  keepInView(calc);
}

void Tquorvi1f::hideCalc() {
  calc->hide();
  touch_->questionClosed();
}

void Tquorvi1f::setLabel1Caption(const std::string& caption) {
  Label1->setText(QString::fromStdString(caption));
}

// setText, not clear(): clear() is an edit the box can undo, and a history
// kept from answer to answer would grow all day long.
void Tquorvi1f::clearEdit1() { Edit1->setText(QString()); }

void Tquorvi1f::focusEdit1() { Edit1->setFocus(); }

void Tquorvi1f::setPanel2Color(TColor colour) { paint(Panel2, toQColor(colour)); }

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

void Tquorvi1f::exerciseStarted() { speech_->exerciseStarted(); }

void Tquorvi1f::questionAsked(const Question& question) {
  speech_->questionAsked(question);
  touch_->questionAsked();
}

void Tquorvi1f::wrongAnswer() { speech_->wrongAnswer(); }

void Tquorvi1f::choiceRefused(Refusal why) { speech_->choiceRefused(why); }

void Tquorvi1f::rowStarted(int row) { speech_->rowStarted(row); }

void Tquorvi1f::exerciseFinished(std::int32_t result) { speech_->exerciseFinished(result); }

void Tquorvi1f::showConversionError(const std::string& message) {
  showMessage(QMessageBox::Critical, QString::fromStdString(message));
}

}  // namespace quorvi
