// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's layout, its modes, play by hand, and GO's search, which the
// event loop drives one slice a turn so that the window answers throughout.
#include "app/main_window.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

#include "app/help_page.h"
#include "app/picture_link.h"
#include "app/queen_count_spin_box.h"
#include "app/reader_query_pause.h"
#include "app/status_label.h"
#include "view/board_accessible.h"
#include "view/board_frame.h"
#include "view/board_view.h"

namespace {

const QColor kSilver = QColor::fromRgb(192, 192, 192);
const QColor kNavy = QColor::fromRgb(0, 0, 128);
const QColor kRed = QColor::fromRgb(255, 0, 0);

QFont ArialPx(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Caption colour of an enabled button; a disabled one keeps the style's grey.
void SetCaptionColor(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Active, QPalette::ButtonText, color);
  pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
  w->setPalette(pal);
}

// A label sized to its caption; an empty caption keeps one blank line.
void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  const QFontMetrics fm(label->font());
  label->resize(text.isEmpty() ? 0 : label->sizeHint().width(), fm.height());
}

template <class Button>
Button* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, const QColor& color) {
  auto* b = new Button(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  b->setAccessibleName(caption);
  b->setGeometry(geometry);
  b->setFont(ArialPx(19, true));
  SetCaptionColor(b, color);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(at);
  return label;
}

// The window is a window to screen readers too (a frame, with its title),
// not the plain panel that a QWidget is taken for.
QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("MainWindow") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(WindowAccessibleFactory), true);
  Q_UNUSED(factoryInstalled);
  createControls();
  searchTimer_.setInterval(0);
  connect(&searchTimer_, &QTimer::timeout, this, &MainWindow::runNextSlice);
  // A screen reader's questions are answered at once, and its news is read before a slice changes it.
  auto* readerPause = new ReaderQueryPause(&searchTimer_, this);
  connect(statusLabel_, &StatusLabel::announcedToReaders, readerPause, &ReaderQueryPause::expectQuestions);
  SetCaption(questionLabel_, text(Message::Question));
  showMessage(Message::Welcome);
  board_.setPainter(boardView_);
  resetBoard();
}

QString MainWindow::text(Message message) {
  switch (message) {
    case Message::Blank: return {};
    case Message::Question: return tr("how many queens are needed to cover a chessboard?");
    case Message::Welcome: return tr("welcome at the queens puzzle");
    case Message::TryMode: return tr("solve puzzle by yourself");
    case Message::SolveMode: return tr("click GO to solve");
    case Message::AlreadyCovered: return tr("field already covered");
    case Message::AllCovered: return tr("all fields covered");
    case Message::Solved: return tr("puzzle solved. Press GO for more solutions.");
    case Message::Solving: return tr("solving puzzle...");
    case Message::ResetFirst: return tr("click RESET first");
    case Message::NoSolution: return tr("no solution");
    case Message::Interrupted: return tr("search interrupted");
  }
  return {};
}

void MainWindow::createControls() {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("queens puzzle"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(524, 660);
  setFont(ArialPx(16, false));
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  questionLabel_ = MakeLabel(this, "questionLabel", {24, 16});
  titleLabel_ = MakeLabel(this, "titleLabel", {384, 88});
  SetCaption(titleLabel_, tr("Queens"));
  statusLabel_ = new StatusLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));
  statusLabel_->move(24, 624);

  // The queen picture is prepared by the board for each screen's pixel ratio.
  boardView_ = new BoardView(board_, QImage(QStringLiteral(":/pictures/queen.png")),
                             QImage(QStringLiteral(":/pictures/queen@2x.png")), this);
  boardView_->setObjectName(QStringLiteral("boardView"));
  boardView_->move(BoardOrigin);
  connect(boardView_, &BoardView::squarePressed, this, &MainWindow::playSquare);
  connect(boardView_, &BoardView::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  resetButton_ = MakeButton<QPushButton>(this, "resetButton", tr("reset"), {24, 80, 75, 33}, kRed);
  goButton_ = MakeButton<QPushButton>(this, "goButton", tr("GO"), {120, 80, 75, 33}, kNavy);
  goButton_->setEnabled(false);
  solveModeButton_ = MakeButton<QToolButton>(this, "solveModeButton", tr("solve"), {216, 80, 65, 33}, Qt::black);
  tryModeButton_ = MakeButton<QToolButton>(this, "tryModeButton", tr("try"), {280, 80, 73, 33}, Qt::black);
  // Exactly one mode button is down. Not a QButtonGroup: a group keeps only
  // one of its buttons in the Tab order, and these stand beside GO and reset.
  for (QToolButton* b : {tryModeButton_, solveModeButton_}) b->setCheckable(true);
  tryModeButton_->setChecked(true);  // before the connections: no message yet, both captions black
  for (QToolButton* b : {tryModeButton_, solveModeButton_}) {
    b->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it is, as before
    // Whatever moves a button: a click, Space, Return, or a screen reader's
    // toggle action, which toggles the button without a click.
    connect(b, &QToolButton::toggled, this, [this, b](bool down) { modeButtonToggled(b, down); });
    // A click on the button already down changes no mode but shows its message again.
    connect(b, &QToolButton::clicked, this, &MainWindow::showModeMessage);
  }
  connect(resetButton_, &QPushButton::clicked, this, &MainWindow::reset);
  connect(goButton_, &QPushButton::clicked, this, &MainWindow::go);

  queenCountSpinBox_ = new QueenCountSpinBox(this);
  queenCountSpinBox_->setObjectName(QStringLiteral("queenCountSpinBox"));
  queenCountSpinBox_->setGeometry(448, 80, 57, 30);
  queenCountSpinBox_->setFont(ArialPx(19, true));
  queenCountSpinBox_->setAccessibleName(tr("Queens"));
  queenCountSpinBox_->setFocusPolicy(Qt::StrongFocus);  // the wheel steps it without focus

  siteLink_ = new PictureLink(QStringLiteral(":/pictures/site.png"), tr("visit wbsite"), this);
  siteLink_->setObjectName(QStringLiteral("siteLink"));
  siteLink_->move(432, 8);
  connect(siteLink_, &PictureLink::clicked, this, &MainWindow::openSite);
  helpLink_ = new PictureLink(QStringLiteral(":/pictures/help.png"), tr("on line help"), this);
  helpLink_->setObjectName(QStringLiteral("helpLink"));
  helpLink_->move(432, 32);
  connect(helpLink_, &PictureLink::clicked, this, &MainWindow::openHelp);

  // Left to right along the controls, then the board, then the links.
  const QList<QWidget*> tabOrder = {resetButton_, goButton_, solveModeButton_, tryModeButton_,
                                    queenCountSpinBox_, boardView_, helpLink_, siteLink_};
  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  resetButton_->setFocus();  // where the focus starts

  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &MainWindow::openHelp);
  // Ctrl+Q also where the desktop names no quit key.
  QKeySequence quitKeys(QKeySequence::Quit);
  if (quitKeys.isEmpty()) quitKeys = QKeySequence(Qt::CTRL | Qt::Key_Q);
  auto* quit = new QShortcut(quitKeys, this);
  connect(quit, &QShortcut::activated, this, &MainWindow::close);
}

void MainWindow::showMessage(Message message) {
  SetCaption(statusLabel_, text(message));
  statusLabel_->announce();
}

void MainWindow::resetBoard() {
  search_.restart(queenCountSpinBox_->value());
  boardView_->repaintBoard();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBoardFrame(painter, boardView_->geometry());
}

void MainWindow::playSquare(Square square) {
  if (!tryMode_) {  // said to readers only: the line keeps the mode's message
    statusLabel_->announce(tr("in solve mode GO places the queens"));
    return;
  }
  const HandMove move = search_.playByHand(square);
  // A change ends a search in progress (its order of queens no longer
  // matches the board); the click's own message stays.
  if (search_.state() != CoverSearch::State::Paused) stopSearch();
  if (move == HandMove::Refused) {
    showMessage(Message::AlreadyCovered);
    return;
  }
  showMessage(board_.isCovered() ? Message::AllCovered : Message::Blank);
  // A screen reader says what the move did, where the line stays blank: a
  // reader speaks no change of the square it is on, but does speak a square
  // its focus moved to.
  if (!board_.isCovered() && !boardView_->pressMovedReaderFocus())
    statusLabel_->announce(SquareName(square) + u' ' + SquareDescription(board_.state(square)));
}

void MainWindow::modeButtonToggled(QToolButton* button, bool down) {
  QToolButton* other = button == tryModeButton_ ? solveModeButton_ : tryModeButton_;
  if (!down) {
    if (!other->isChecked()) button->setChecked(true);  // the button down stays down
    return;
  }
  other->setChecked(false);
  if (tryMode_ != (button == tryModeButton_)) chooseMode();  // not when put back down
}

void MainWindow::chooseMode() {
  tryMode_ = tryModeButton_->isChecked();
  goButton_->setEnabled(!tryMode_);
  showMessage(tryMode_ ? Message::TryMode : Message::SolveMode);
  showModeCaptions();
}

void MainWindow::showModeCaptions() {
  SetCaptionColor(tryModeButton_, tryMode_ ? QColor(Qt::black) : kSilver);
  SetCaptionColor(solveModeButton_, tryMode_ ? kSilver : QColor(Qt::black));
}

void MainWindow::showModeMessage() {
  // Said once when a click also changed the mode.
  const Message message = tryMode_ ? Message::TryMode : Message::SolveMode;
  if (statusLabel_->text() != text(message)) showMessage(message);
  // Both captions start black; the first click on either, even on the button
  // already down, greys the other one's.
  showModeCaptions();
}

void MainWindow::reset() {
  const bool interrupted = isSearching();
  resetBoard();
  stopSearch();
  showMessage(interrupted ? Message::Interrupted : Message::Blank);
  if (!interrupted) statusLabel_->announce(tr("board cleared"));
}

void MainWindow::go() {
  if (isSearching()) return;
  switch (search_.state()) {
    case CoverSearch::State::Fresh:
      boardView_->holdAnnouncements();  // a reader hears "solving" first, the board when the search stops
      resetBoard();  // takes any queens put down by hand off, and reads the number of queens
      break;
    case CoverSearch::State::Solved:
    case CoverSearch::State::Paused:
      break;  // goes on with the same number of queens
    case CoverSearch::State::Exhausted:
      showMessage(Message::ResetFirst);
      return;
  }
  showMessage(Message::Solving);
  boardView_->holdAnnouncements();
  searchTimer_.start();
}

void MainWindow::runNextSlice() {
  // Back after a mode button's message; said once, not once a slice.
  if (statusLabel_->text() != text(Message::Solving)) showMessage(Message::Solving);
  search_.runSlice();
  switch (search_.state()) {
    case CoverSearch::State::Solved:
      stopSearch();
      showMessage(Message::Solved);
      break;
    case CoverSearch::State::Exhausted:
      stopSearch();
      showMessage(Message::NoSolution);
      break;
    case CoverSearch::State::Fresh:
    case CoverSearch::State::Paused:
      break;
  }
  emit sliceFinished();
}

void MainWindow::stopSearch() {
  searchTimer_.stop();
  boardView_->announceChanges();  // the board as the search left it
}

void MainWindow::openHelp() { QDesktopServices::openUrl(HelpPageUrl()); }

void MainWindow::openSite() { QDesktopServices::openUrl(SitePageUrl()); }

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Return on a focused button presses it, as Space does; the buttons pass it on.
  const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* button = qobject_cast<QAbstractButton*>(focusWidget());
  if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button && button->isEnabled()) {
    if (!event->isAutoRepeat()) button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  stopSearch();  // closing ends a running search at once
  event->accept();
}
