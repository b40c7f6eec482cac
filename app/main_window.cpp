// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's controls, laid out by WindowLayout, and their wiring to the
// game. GO's search runs one slice a turn of the event loop, so that the
// window answers throughout.
#include "app/main_window.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>

#include "app/board_side_setting.h"
#include "app/board_side_spin_box.h"
#include "app/help_page.h"
#include "app/picture_link.h"
#include "app/site_picture.h"
#include "app/queen_count_spin_box.h"
#include "app/reader_query_pause.h"
#include "app/status_label.h"
#include "app/window_layout.h"
#include "view/board_accessible.h"
#include "view/board_frame.h"
#include "view/board_view.h"

namespace L = WindowLayout;

namespace {

QFont FontPx(int pixels, bool bold) {
  QFont font(QString::fromLatin1(L::FontFamily));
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
Button* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, QRgb color) {
  auto* b = new Button(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  b->setAccessibleName(caption);
  b->setGeometry(geometry);
  b->setFont(FontPx(L::ButtonPixels, true));
  SetCaptionColor(b, QColor::fromRgb(color));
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
  messageSaid(game_.message());
  game_.setPainter(boardView_);
  game_.setListener(this);
  boardCleared();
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
  setFixedSize(L::WindowSize);
  setFont(FontPx(L::TextPixels, false));
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, QColor::fromRgb(L::Black));
  setPalette(pal);

  questionLabel_ = MakeLabel(this, "questionLabel", L::QuestionLabelAt);
  titleLabel_ = MakeLabel(this, "titleLabel", L::TitleLabelAt);
  SetCaption(titleLabel_, tr("Queens"));
  statusLabel_ = new StatusLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));
  statusLabel_->move(L::StatusLabelAt);

  // The queen picture is prepared by the board for each screen's pixel ratio.
  boardView_ = new BoardView(game_.board(), QImage(QStringLiteral(":/pictures/queen.png")),
                             QImage(QStringLiteral(":/pictures/queen@2x.png")), this);
  boardView_->setObjectName(QStringLiteral("boardView"));
  boardView_->move(L::BoardAt);
  connect(boardView_, &BoardView::squarePressed, this, &MainWindow::playSquare);
  connect(boardView_, &BoardView::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  createButtons();

  queenCountSpinBox_ = new QueenCountSpinBox(this);
  queenCountSpinBox_->setObjectName(QStringLiteral("queenCountSpinBox"));
  queenCountSpinBox_->setGeometry(L::QueenCountSpinBox);
  queenCountSpinBox_->setFont(FontPx(L::ButtonPixels, true));
  queenCountSpinBox_->setAccessibleName(tr("Queens"));
  queenCountSpinBox_->setFocusPolicy(Qt::StrongFocus);  // the wheel steps it without focus
  game_.setQueenCount(queenCountSpinBox_->value());
  connect(queenCountSpinBox_, &QSpinBox::valueChanged, this, [this](int count) { game_.setQueenCount(count); });

  boardSideLabel_ = MakeLabel(this, "boardSideLabel", L::BoardSideLabelAt);
  SetCaption(boardSideLabel_, tr("Board"));
  boardSideSpinBox_ = new BoardSideSpinBox(this);
  boardSideSpinBox_->setObjectName(QStringLiteral("boardSideSpinBox"));
  boardSideSpinBox_->setGeometry(L::BoardSideSpinBox);
  boardSideSpinBox_->setFont(FontPx(L::ButtonPixels, true));
  boardSideSpinBox_->setAccessibleName(tr("Board"));
  boardSideSpinBox_->setFocusPolicy(Qt::StrongFocus);
  boardSideLabel_->setBuddy(boardSideSpinBox_);
  connect(boardSideSpinBox_, &QSpinBox::valueChanged, this, [this](int side) { chooseBoardSide(side, true); });

  createLinks();

  // Left to right along the controls, then the board, then the links.
  const QList<QWidget*> tabOrder = {resetButton_,       goButton_,        solveModeButton_, tryModeButton_,
                                    queenCountSpinBox_, boardSideSpinBox_, boardView_,      helpLink_,
                                    siteLink_};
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

void MainWindow::createButtons() {
  resetButton_ = MakeButton<QPushButton>(this, "resetButton", tr("reset"), L::ResetButton, L::Red);
  goButton_ = MakeButton<QPushButton>(this, "goButton", tr("GO"), L::GoButton, L::Navy);
  goButton_->setEnabled(game_.isGoEnabled());
  solveModeButton_ = MakeButton<QToolButton>(this, "solveModeButton", tr("solve"), L::SolveModeButton, L::Black);
  tryModeButton_ = MakeButton<QToolButton>(this, "tryModeButton", tr("try"), L::TryModeButton, L::Black);
  // Exactly one mode button is down. Not a QButtonGroup: a group keeps only
  // one of its buttons in the Tab order, and these stand beside GO and reset.
  for (QToolButton* b : {tryModeButton_, solveModeButton_}) b->setCheckable(true);
  tryModeButton_->setChecked(isTryMode());  // before the connections: no message yet, both captions black
  solveModeButton_->setChecked(!isTryMode());
  for (QToolButton* b : {tryModeButton_, solveModeButton_}) {
    b->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it is, as before
    // Whatever moves a button: a click, Space, Return, or a screen reader's
    // toggle action, which toggles the button without a click.
    connect(b, &QToolButton::toggled, this, [this, b](bool down) { modeButtonToggled(b, down); });
    connect(b, &QToolButton::clicked, this, &MainWindow::modeButtonClicked);
  }
  connect(resetButton_, &QPushButton::clicked, this, &MainWindow::reset);
  connect(goButton_, &QPushButton::clicked, this, &MainWindow::go);
}

void MainWindow::createLinks() {
  siteLink_ = new PictureLink(SitePictureWith(QImage(QStringLiteral(":/pictures/site.png")), SitePictureWords()),
                              SitePictureWith(QImage(QStringLiteral(":/pictures/site@2x.png")), SitePictureWords()),
                              tr("visit wbsite"), this);
  siteLink_->setObjectName(QStringLiteral("siteLink"));
  siteLink_->move(L::SiteLinkAt);
  connect(siteLink_, &PictureLink::clicked, this, &MainWindow::openSite);
  helpLink_ = new PictureLink(QStringLiteral(":/pictures/help.png"), tr("on line help"), this);
  helpLink_->setObjectName(QStringLiteral("helpLink"));
  helpLink_->move(L::HelpLinkAt);
  connect(helpLink_, &PictureLink::clicked, this, &MainWindow::openHelp);
}

void MainWindow::messageSaid(Message message) {
  SetCaption(statusLabel_, text(message));
  statusLabel_->announce();
}

void MainWindow::boardCleared() { boardView_->repaintBoard(); }

void MainWindow::boardResized() {
  boardView_->followBoardSide();
  queenCountSpinBox_->setMaximum(game_.board().maxQueens());  // clamps the number shown as the game does
  update();  // the frame follows the board
}

void MainWindow::startWithBoardSide(int side) {
  const QSignalBlocker quiet(boardSideSpinBox_);
  boardSideSpinBox_->setValue(side);
  chooseBoardSide(boardSideSpinBox_->value(), false);
}

void MainWindow::chooseBoardSide(int side, bool remember) {
  game_.setBoardSide(side);
  if (remember) StoreBoardSide(game_.board().side());
}

void MainWindow::searchStarted() {
  boardView_->holdAnnouncements();  // a reader hears the search by its status, the board when it stops
  searchTimer_.start();
}

void MainWindow::searchStopped() {
  searchTimer_.stop();
  boardView_->announceChanges();  // the board as the search left it
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBoardFrame(painter, boardView_->geometry());
}

void MainWindow::playSquare(Square square) {
  const std::optional<HandMove> move = game_.pressSquare(square);
  if (!move) {  // said to readers only: the line keeps the mode's message
    statusLabel_->announce(tr("in solve mode GO places the queens"));
    return;
  }
  // A screen reader says what the move did, where the line stays blank: a
  // reader speaks no change of the square it is on, but does speak a square
  // its focus moved to.
  if (*move != HandMove::Refused && !board().isCovered() && !boardView_->pressMovedReaderFocus())
    statusLabel_->announce(SquareName(square) + u' ' + SquareDescription(board().state(square)));
}

void MainWindow::go() {
  // A fresh GO clears the board first: a reader hears "solving" before any
  // square, and the board once the search stops.
  const bool wasSearching = game_.isSearching();
  if (!wasSearching) boardView_->holdAnnouncements();
  game_.go();
  if (!wasSearching && !game_.isSearching()) boardView_->announceChanges();  // no search began
}

void MainWindow::reset() {
  const bool interrupted = game_.isSearching();
  game_.reset();
  if (!interrupted) statusLabel_->announce(tr("board cleared"));  // the line blanks; a reader hears why
}

void MainWindow::modeButtonToggled(QToolButton* button, bool down) {
  QToolButton* other = button == tryModeButton_ ? solveModeButton_ : tryModeButton_;
  if (!down) {
    if (!other->isChecked()) button->setChecked(true);  // the button down stays down
    return;
  }
  other->setChecked(false);
  const Game::Mode mode = button == tryModeButton_ ? Game::Mode::Try : Game::Mode::Solve;
  if (mode == game_.mode()) return;  // put back down
  game_.chooseMode(mode);
  showModeCaptions();
}

void MainWindow::modeButtonClicked() {
  game_.chooseMode(tryModeButton_->isChecked() ? Game::Mode::Try : Game::Mode::Solve);
  showModeCaptions();
}

void MainWindow::modeChanged() { goButton_->setEnabled(game_.isGoEnabled()); }

void MainWindow::showModeCaptions() {
  // Both captions start black; the first choice of a mode, even of the one
  // already chosen, greys the other one's.
  if (!game_.hasModeBeenChosen()) return;
  SetCaptionColor(tryModeButton_, QColor::fromRgb(isTryMode() ? L::Black : L::Silver));
  SetCaptionColor(solveModeButton_, QColor::fromRgb(isTryMode() ? L::Silver : L::Black));
}

void MainWindow::runNextSlice() {
  game_.runSlice();
  emit sliceFinished();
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
  game_.stopSearch();  // closing ends a running search at once
  event->accept();
}
