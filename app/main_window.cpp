// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's controls, laid out by WindowLayout, and their wiring to the
// game. Each command is given to the game whole; what it changed is shown
// once it has returned. The pacer plays GO's search a turn at a time, so
// that the window answers throughout.
#include "app/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/board_side_spin_box.h"
#include "app/busy_mark.h"
#include "app/dark_desktop.h"
#include "app/help_page.h"
#include "app/link_pictures.h"
#include "app/hint_mark.h"
#include "app/pace_box.h"
#include "app/mode_button.h"
#include "app/next_open_square.h"
#include "app/picture_link.h"
#include "app/player_settings.h"
#include "app/site_picture.h"
#include "app/queen_count_spin_box.h"
#include "app/reader_query_pause.h"
#include "app/reader_words.h"
#include "app/status_label.h"
#include "app/window_layout.h"
#include "app/window_placement.h"
#include "app/window_zoom.h"
#include "view/board_accessible.h"
#include "view/board_canvas.h"
#include "view/board_frame.h"
#include "view/board_view.h"
#include "view/cover_words.h"
#include "view/reader_questions.h"
#include "view/accessible_factory.h"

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
Button* MakeButton(QWidget* parent, const char* name, const QString& caption, QRgb color) {
  auto* b = new Button(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  b->setAccessibleName(caption);
  SetCaptionColor(b, QColor::fromRgb(color));
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// The frame a window manager usually puts round a window, until it has told
// its own: a title bar and thin borders.
constexpr QMargins UsualFrame(4, 32, 4, 4);

// The window is a window to screen readers too (a frame, with its title),
// not the plain panel that a QWidget is taken for.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  InstallAccessibleFactory<WindowAccessible, MainWindow>();
  createControls();
  layOut();
  connect(&pacer_, &SearchPacer::sliceFinished, this, [this] {
    applyNews();
    if (game_.pace() == Game::Pace::Step) tellStep();  // before the next step is played
    emit sliceFinished();
  });
  connect(&pacer_, &SearchPacer::frameDue, this, &MainWindow::showWaitingChanges);
  choosePace(paceBox_->pace());
  progressTimer_.setInterval(250);
  connect(&progressTimer_, &QTimer::timeout, this, &MainWindow::showProgress);
  // A screen reader's questions are answered at once, and its news is read before a slice changes it.
  readerPause_ = new ReaderQueryPause(pacer_.turnTimer(), this);
  connect(statusLabel_, &StatusLabel::announcedToReaders, readerPause_, &ReaderQueryPause::expectQuestions);
  connect(&ReaderQuestions::instance(), &ReaderQuestions::asked, readerPause_, &ReaderQueryPause::readerAsked);
  SetCaption(questionLabel_, text(Message::Question));
  // Read when the window opens, as the eye takes them in first.
  setAccessibleDescription(ReaderWords::sentences({StatusLabel::forReaders(text(Message::Question)),
                                                   StatusLabel::forReaders(text(game_.message()))}));
  messageSaid(game_.message());
  game_.setPainter(boardView_);
  game_.setListener(&news_);
  boardCleared();
}

QString MainWindow::text(Message message) {
  // The texts are the puzzle's own, odd wording and all ("welcome at"): kept as designed.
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
    case Message::NothingToUndo: return tr("nothing to undo");
    case Message::NothingToRedo: return tr("nothing to redo");
    case Message::HintUnknown: return tr("no hint: this board takes too long to answer");
    case Message::NoStepBack: return tr("no step to go back to");
    case Message::HintPutDown:
    case Message::HintTakeUp:
    case Message::PositionRefused: return {};  // text(message, game) names what they name
  }
  return {};
}

void MainWindow::createControls() {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("queens puzzle"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  resize(WindowZoom::WindowSizeAt(zoom_));
  QPalette pal = WindowPalette(palette(), *style());  // the light ground the captions are designed for
  pal.setColor(QPalette::WindowText, QColor::fromRgb(L::Black));
  setPalette(pal);

  questionLabel_ = MakeLabel(this, "questionLabel");
  titleLabel_ = MakeLabel(this, "titleLabel");
  titleLabel_->setText(tr("Queens"));
  statusLabel_ = new StatusLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));

  // The queen picture is prepared by the board for each screen's pixel ratio.
  boardView_ = new BoardView(game_.board(), QImage(QStringLiteral(":/pictures/queen.png")),
                             QImage(QStringLiteral(":/pictures/queen@2x.png")), this);
  boardView_->setObjectName(QStringLiteral("boardView"));
  connect(boardView_, &BoardView::squarePressed, this, &MainWindow::playSquare);
  boardView_->setReaderDescription([this] { return progressText(); });
  connect(boardView_, &BoardView::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  createButtons();

  queenCountSpinBox_ = new QueenCountSpinBox(this);
  queenCountSpinBox_->setObjectName(QStringLiteral("queenCountSpinBox"));
  queenCountSpinBox_->setAccessibleName(tr("Queens"));
  queenCountSpinBox_->setFocusPolicy(Qt::StrongFocus);  // the wheel steps it without focus
  game_.setQueenCount(queenCountSpinBox_->value());
  connect(queenCountSpinBox_, &QSpinBox::valueChanged, this, [this](int count) { game_.setQueenCount(count); });
  connect(queenCountSpinBox_, &QueenCountSpinBox::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  boardSideLabel_ = MakeLabel(this, "boardSideLabel");
  boardSideLabel_->setText(tr("Board"));
  boardSideSpinBox_ = new BoardSideSpinBox(this);
  boardSideSpinBox_->setObjectName(QStringLiteral("boardSideSpinBox"));
  boardSideSpinBox_->setAccessibleName(tr("Board"));
  boardSideSpinBox_->setFocusPolicy(Qt::StrongFocus);
  boardSideLabel_->setBuddy(boardSideSpinBox_);
  connect(boardSideSpinBox_, &QSpinBox::valueChanged, this, [this](int side) { chooseBoardSide(side, true); });
  connect(boardSideSpinBox_, &QueenCountSpinBox::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  paceLabel_ = MakeLabel(this, "paceLabel");
  paceLabel_->setText(tr("Pace"));
  paceBox_ = new PaceBox(this);
  paceBox_->setObjectName(QStringLiteral("paceBox"));
  paceBox_->setAccessibleName(tr("Pace"));
  const QKeySequence stepKey(Qt::CTRL | Qt::Key_Period);
  const QString stepKeyHint = tr("%1 runs one step").arg(stepKey.toString(QKeySequence::NativeText));
  paceBox_->setToolTip(stepKeyHint);
  paceBox_->setReaderHint(stepKeyHint);
  paceBox_->setFocusPolicy(Qt::StrongFocus);
  paceLabel_->setBuddy(paceBox_);
  connect(paceBox_, &PaceBox::paceChosen, this, &MainWindow::choosePace);
  connect(paceBox_, &PaceBox::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));
  auto* step = new QShortcut(stepKey, this);
  connect(step, &QShortcut::activated, this, &MainWindow::playOneStep);

  createLinks();
  createZoomKeys();
  createPlayerKeys();

  // Left to right along the controls, then the board, then the links.
  const QList<QWidget*> tabOrder = {resetButton_,       goButton_,         solveModeButton_, tryModeButton_,
                                    queenCountSpinBox_, boardSideSpinBox_, paceBox_,         boardView_,
                                    helpLink_,          siteLink_};
  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  resetButton_->setFocus();  // where the focus starts

  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &MainWindow::openHelp);
  // Ctrl+Q also where the desktop names no quit key.
  QKeySequence quitKeys(QKeySequence::Quit);
  if (quitKeys.isEmpty()) quitKeys = QKeySequence(Qt::CTRL | Qt::Key_Q);
  auto* quit = new QShortcut(quitKeys, this);
  connect(quit, &QShortcut::activated, this, &MainWindow::close);
  // Keys for screen reader users: what a sighted player sees at a glance.
  // They tell what is shown: the frame that waits first.
  auto* queens = new QShortcut(QKeySequence(Qt::Key_Q), this);
  connect(queens, &QShortcut::activated, this, [this] {
    showFrame();
    statusLabel_->announce(queensForReaders());
  });
  auto* nextOpen = new QShortcut(QKeySequence(Qt::Key_N), this);
  connect(nextOpen, &QShortcut::activated, this, [this] { GoToNextOpenSquare(*boardView_, *statusLabel_); });
  auto* progress = new QShortcut(QKeySequence(Qt::Key_P), this);
  connect(progress, &QShortcut::activated, this, [this] {
    showFrame();
    statusLabel_->announce(progressForReaders());
  });
}

void MainWindow::createButtons() {
  resetButton_ = MakeButton<QPushButton>(this, "resetButton", tr("reset"), L::Red);
  goButton_ = MakeButton<QPushButton>(this, "goButton", tr("GO"), L::Navy);
  goButton_->setEnabled(game_.isGoEnabled());
  solveModeButton_ = MakeButton<ModeButton>(this, "solveModeButton", tr("solve"), L::Black);
  tryModeButton_ = MakeButton<ModeButton>(this, "tryModeButton", tr("try"), L::Black);
  // Exactly one mode button is down. Not a QButtonGroup: a group keeps only
  // one of its buttons in the Tab order, and these stand beside GO and reset.
  tryModeButton_->setChecked(isTryMode());  // before the connections: no message yet, both captions black
  solveModeButton_->setChecked(!isTryMode());
  for (ModeButton* b : {tryModeButton_, solveModeButton_}) {
    b->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it is
    // Every press is a click: the mouse, Space, Return and a reader's action.
    connect(b, &QToolButton::clicked, this, [this, b] { modeButtonPressed(b); });
  }
  connect(resetButton_, &QPushButton::clicked, this, &MainWindow::reset);
  connect(goButton_, &QPushButton::clicked, this, &MainWindow::go);
}

void MainWindow::createLinks() {
  siteLink_ = new PictureLink(SitePictureWith(QImage(QStringLiteral(":/pictures/site.png")), SitePictureWords()),
                              SitePictureWith(QImage(QStringLiteral(":/pictures/site@2x.png")), SitePictureWords()),
                              tr("visit wbsite"), this);  // the picture's caption, misspelt as designed
  siteLink_->setObjectName(QStringLiteral("siteLink"));
  siteLink_->setDrawing([words = SitePictureWords()](QSize size) { return DrawnSitePicture(size, words); });
  connect(siteLink_, &PictureLink::clicked, this, &MainWindow::openSite);
  // "on line help" as the design spells it.
  helpLink_ = new PictureLink(QStringLiteral(":/pictures/help.png"), tr("on line help"), this);
  helpLink_->setObjectName(QStringLiteral("helpLink"));
  helpLink_->setDrawing(DrawnHelpPicture);
  connect(helpLink_, &PictureLink::clicked, this, &MainWindow::openHelp);
}

void MainWindow::createZoomKeys() {
  // Ctrl+= too: the plus sign is the shifted = on many keyboards. None of
  // them moves the focus.
  const struct {
    QKeySequence keys;
    qreal (*zoom)(qreal);
  } keys[] = {
      {QKeySequence::ZoomIn, WindowZoom::Larger},
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), WindowZoom::Larger},
      {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), WindowZoom::Larger},
      {QKeySequence::ZoomOut, WindowZoom::Smaller},
      {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus), WindowZoom::Smaller},
      {QKeySequence(Qt::CTRL | Qt::Key_0), [](qreal) { return 1.0; }},
      {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0), [](qreal) { return 1.0; }},
  };
  for (const auto& key : keys) {
    auto* shortcut = new QShortcut(key.keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, zoom = key.zoom] {
      setZoom(zoom(zoom_), true);
      statusLabel_->announce(ReaderWords::zoom(zoom_));  // seen as the window's size
    });
  }
  resizeSettles_.setSingleShot(true);
  resizeSettles_.setInterval(300);
  connect(&resizeSettles_, &QTimer::timeout, this, [this] { resize(WindowZoom::WindowSizeAt(zoom_)); });
}

void MainWindow::layOut() {
  const qreal zoom = zoom_;
  const auto at = [zoom](const auto& designed) { return L::Zoomed(designed, zoom); };
  setMinimumSize(WindowZoom::WindowSizeAt(WindowZoom::Least));
  setMaximumSize(WindowZoom::WindowSizeAt(WindowZoom::Most));
  setFont(FontPx(L::ZoomedFont(L::TextPixels, zoom), false));  // the labels' and the pace list's
  const QFont buttonFont = FontPx(L::ZoomedFont(L::ButtonPixels, zoom), true);
  const struct {
    QWidget* control;
    QRect geometry;
  } boxes[] = {
      {resetButton_, L::ResetButton},           {goButton_, L::GoButton},
      {solveModeButton_, L::SolveModeButton},   {tryModeButton_, L::TryModeButton},
      {queenCountSpinBox_, L::QueenCountSpinBox}, {boardSideSpinBox_, L::BoardSideSpinBox},
  };
  for (const auto& box : boxes) {
    box.control->setGeometry(at(box.geometry));
    box.control->setFont(buttonFont);
  }
  const struct {
    QLabel* label;
    QPoint place;
  } labels[] = {
      {questionLabel_, L::QuestionLabelAt}, {titleLabel_, L::TitleLabelAt}, {statusLabel_, L::StatusLabelAt},
      {boardSideLabel_, L::BoardSideLabelAt}, {paceLabel_, L::PaceLabelAt},
  };
  for (const auto& label : labels) {
    label.label->move(at(label.place));
    SetCaption(label.label, label.label->text());  // sized to its caption in the new font
  }
  paceBox_->setGeometry(QRect(QPoint(paceLabel_->geometry().right() + 1 + at(L::PaceBoxGap), at(L::BoardSideSpinBox).top()),
                              at(L::PaceBoxSize)));
  boardView_->setZoom(zoom);
  placeBoard();
  queenCountSpinBox_->setZoom(zoom);
  boardSideSpinBox_->setZoom(zoom);
  paceBox_->setZoom(zoom);
  if (hintMark_ != nullptr) hintMark_->follow();
  siteLink_->move(at(L::SiteLinkAt));
  siteLink_->setZoom(zoom);
  helpLink_->move(at(L::HelpLinkAt));
  helpLink_->setZoom(zoom);
  update();
}

void MainWindow::setZoom(qreal zoom, bool remember) {
  zoom = WindowZoom::Clamped(zoom);
  if (remember) PlayerSettings::storeZoom(zoom);
  resizeSettles_.stop();
  if (zoom != zoom_) {
    zoom_ = zoom;
    layOut();
  }
  resize(WindowZoom::WindowSizeAt(zoom_));
  // Grown by the player's key: kept wholly on its screen where it fits.
  if (remember && isVisible()) keepOnScreen();
}

void MainWindow::keepOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect inner = geometry(), outer = frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  const QRect framed(pos(), size().grownBy(frame.isNull() ? UsualFrame : frame));
  const QPoint place = PlaceOnScreen(framed, screen->availableGeometry());
  if (place != pos()) move(place);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (size() == WindowZoom::WindowSizeAt(zoom_)) {
    resizeSettles_.stop();
    return;
  }
  // Resized by the player (or the window manager): drawn at the largest zoom
  // that fits, and once the resizing stops, made that zoom's size, so that
  // the window keeps its aspect.
  const qreal zoom = WindowZoom::ZoomForSize(size());
  if (std::abs(zoom - zoom_) > 1e-6) {
    zoom_ = zoom;
    layOut();
    if (isVisible()) PlayerSettings::storeZoom(zoom);
  }
  resizeSettles_.start();
}

void MainWindow::fitScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect inner = geometry(), outer = frameGeometry();
  QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom());
  if (frame.isNull()) frame = UsualFrame;
  setZoom(WindowZoom::FittingZoom(screen->availableGeometry().size(), frame, PlayerSettings::zoom()));
  keepOnScreen();
}

void MainWindow::applyNews() {
  const GameNews news = news_.take();
  if (news.boardResized) boardResized();
  if (news.modeChanged) goButton_->setEnabled(game_.isGoEnabled());
  if (news.boardCleared) boardCleared();
  // The squares the command changed: now, or at the frame.
  if (boardView_->hasChangedSquares()) {
    if (pacer_.showsInFrames()) {
      boardDue_ = true;
      pacer_.requestFrame();
    } else {
      boardView_->drawChangedSquares();
    }
  }
  // A search that stopped is told before the message its stop says, and one
  // that started after the message that starts it, as a reader hears them.
  if (news.searchStopped && !game_.isSearching()) searchStopped();
  for (const Message message : news.messages) messageSaid(message);
  if (news.searchStarted && game_.isSearching()) searchStarted();
  showPlayerNews();
}

void MainWindow::messageSaid(Message message) {
  // The welcome is read with the window's opening only.
  if (message != Message::Welcome) setAccessibleDescription(StatusLabel::forReaders(text(Message::Question)));
  if (!pacer_.showsInFrames()) {
    showMessage(message);
    return;
  }
  // The line shows the frame's last message; a listening reader hears each
  // one at once, as at the other paces. With none listening, the last one
  // is noted at the frame, for a reader that comes later.
  messageDue_ = message;
  messageUnheard_ = !QAccessible::isActive();
  if (!messageUnheard_) announceMessage(message);
  pacer_.requestFrame();
}

void MainWindow::showMessage(Message message) {
  SetCaption(statusLabel_, text(message, game_));
  announceMessage(message);
}

void MainWindow::announceMessage(Message message) {
  // A reader hears what the eye sees beside the line: where the covering's
  // queens stand, why a search will find nothing, how well a hand covering
  // did, and where steps are followed one by one, the step that ended the search.
  const QString line = StatusLabel::forReaders(text(message));
  switch (message) {
    case Message::Solved:
      statusLabel_->announce(ReaderWords::sentences({std::exchange(stepOpening_, {}), stepNews(), ReaderWords::covering(board())}));
      break;
    case Message::NoSolution:
      statusLabel_->announce(ReaderWords::sentences({std::exchange(stepOpening_, {}), stepNews(), ReaderWords::noSolution(game_, line)}));
      break;
    case Message::Solving:
      if (playingOneStep_)
        stepOpening_ = ReaderWords::solving(game_, line);  // said with the step
      else
        statusLabel_->announce(ReaderWords::solving(game_, line));
      break;
    case Message::AllCovered:
      if (!answerLine().isEmpty()) {
        statusLabel_->announce(text(message) + QStringLiteral(". ") + answerLine());
        break;
      }
      [[fallthrough]];
    default: statusLabel_->announceLine(text(message, game_));
  }
}

void MainWindow::setClock(const MonotonicClock& clock) {
  pacer_.setClock(clock);
  readerPause_->setClock(clock);
  progress_.setClock(clock);
}

void MainWindow::showFrame() {
  if (pacer_.showsInFrames())
    pacer_.showFrameNow();
  else
    showWaitingChanges();
}

void MainWindow::showWaitingChanges() {
  if (std::exchange(boardDue_, false)) boardView_->drawChangedSquares();
  if (const std::optional<Message> message = std::exchange(messageDue_, std::nullopt)) {
    SetCaption(statusLabel_, text(*message, game_));
    if (std::exchange(messageUnheard_, false)) announceMessage(*message);
  }
  if (std::exchange(progressDue_, false)) {
    progress_.refresh(game_);
    update(progressRect());
  }
}

QString MainWindow::queensForReaders() const { return ReaderWords::queens(game_); }

// The progress line as it stands (steps, time, share done, time left), or
// the status line before any search.
QString MainWindow::progressForReaders() const {
  const QString progress = progressText();
  if (!progress.isEmpty()) return progress;
  const QString line = StatusLabel::forReaders(text(game_.message()));
  return line.isEmpty() ? tr("no search running") : line;
}

void MainWindow::boardCleared() {
  // A reader hears the board emptied, not each queen taken up; a step
  // played from an emptied board is told from there.
  if (playingOneStep_)
    stepTeller_.forget();
  else
    stepTeller_.hearFrom(board());
  boardView_->repaintBoard();
  boardDue_ = false;
  progress_.clear();
  progressDue_ = false;
  update(progressRect());
}

void MainWindow::placeBoard() {
  const int inset = BoardCanvas::leftoverBefore(game_.board().side(), zoom_);
  boardView_->move(L::Zoomed(L::BoardAt, zoom_) + QPoint(inset, inset));
}

void MainWindow::boardResized() {
  boardView_->followBoardSide();
  placeBoard();
  queenCountSpinBox_->setMaximum(game_.board().maxQueens());  // clamps the number shown as the game does
  if (boardSideSpinBox_->value() != game_.board().side()) {  // an undo, or a position opened, chose the side
    const QSignalBlocker quiet(boardSideSpinBox_);
    boardSideSpinBox_->setValue(game_.board().side());
  }
  hintMark_->follow();
  update();  // the frame follows the board
}

void MainWindow::startWithBoardSide(int side) {
  const QSignalBlocker quiet(boardSideSpinBox_);
  const bool welcome = game_.message() == Message::Welcome;
  boardSideSpinBox_->setValue(side);
  chooseBoardSide(boardSideSpinBox_->value(), false);
  // A start on another size is still a start: the new board's blank line gives way to the welcome.
  if (welcome && game_.message() == Message::Blank) messageSaid(Message::Welcome);
}

void MainWindow::chooseBoardSide(int side, bool remember) {
  game_.setBoardSide(side);
  applyNews();
  if (remember) PlayerSettings::storeBoardSide(game_.board().side());
}

void MainWindow::searchStarted() {
  boardView_->holdAnnouncements();  // a reader hears the search by its status, the board when it stops
  // Where the step key played a step, the reader knows the board from before it.
  if (!playingOneStep_) stepTeller_.hearFrom(board());
  pacer_.start();
  progress_.searchStarted();
  progressTimer_.start();
  showProgress();
}

void MainWindow::searchStopped() {
  pacer_.stop();
  progressTimer_.stop();
  progress_.searchStopped();
  showProgress();
  boardView_->announceChanges();  // the board as the search left it
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBoardFrame(painter, boardView_->geometry(), L::Zoomed(L::BoardFrameWidth, zoom_));
  // Drawn, not a label: a screen reader is not told of it a few times a
  // second while the search runs; it asks for progressText() when it wants.
  // In try mode, with queens down by hand, it tells how the player does.
  const QString answer = isTryMode() && !isSearching() ? answerLine() : QString();
  if (const QString progress = answer.isEmpty() ? progress_.text() : answer; !progress.isEmpty()) {
    painter.setFont(FontPx(L::ZoomedFont(L::ProgressPixels, zoom_), false));
    painter.setPen(palette().color(QPalette::WindowText));
    QRect drawn;
    painter.drawText(progressRect().adjusted(L::Zoomed(L::ProgressLabelAt.x(), zoom_), 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, progress, &drawn);
    if (game_.isSearching() && game_.board().side() >= BusyMarkLeastSide) {
      // As tall as a capital, standing on the line's baseline, in the margin
      // left of the line: the line keeps its whole width for its words.
      const qreal mark = painter.fontMetrics().capHeight() + 1;
      const qreal baseline = drawn.top() + painter.fontMetrics().ascent();
      DrawBusyMark(painter, QRectF(drawn.left() - 1.6 * mark, baseline - mark, mark, mark), progress_.refreshes(),
                   palette().color(QPalette::WindowText));
    }
  }
}

QRect MainWindow::progressRect() const {
  const QSize window = WindowZoom::WindowSizeAt(zoom_);
  // From the window's left edge, for the busy mark in the margin; the words start at ProgressLabelAt.
  return {QPoint(0, L::Zoomed(L::ProgressLabelAt.y(), zoom_)), QPoint(window.width() - 1, window.height() - 1)};
}

void MainWindow::playSquare(Square square) {
  const std::optional<HandMove> move = game_.pressSquare(square);
  noteHandMove(move);
  applyNews();
  if (!move) {  // said to readers only: the line keeps the mode's message
    statusLabel_->announce(tr("in solve mode GO places the queens"));
    return;
  }
  // A screen reader says what the move did, where the line stays blank: a
  // reader speaks no change of the square it is on, but does speak a square
  // its focus moved to.
  if (*move != HandMove::Refused && !board().isCovered() && !boardView_->pressMovedReaderFocus())
    statusLabel_->announce(SquareName(square) + u' ' + CoverWords::brief(board(), square));
}

void MainWindow::go() {
  // A fresh GO clears the board first: a reader hears "solving" before any
  // square, and the board once the search stops.
  const bool wasSearching = game_.isSearching();
  if (wasSearching) {  // ignored by the game, but not unheard
    statusLabel_->announce(ReaderWords::searchRunning());
    return;
  }
  boardView_->holdAnnouncements();
  game_.go();
  applyNews();
  if (!game_.isSearching()) boardView_->announceChanges();  // no search began
}

void MainWindow::reset() {
  const bool interrupted = game_.isSearching();
  game_.reset();
  applyNews();
  if (!interrupted) statusLabel_->announce(tr("board cleared"));  // the line blanks; a reader hears why
}

void MainWindow::modeButtonPressed(ModeButton* button) {
  // A click toggled the button: the one pressed goes (or stays) down.
  button->setChecked(true);
  (button == tryModeButton_ ? solveModeButton_ : tryModeButton_)->setChecked(false);
  game_.chooseMode(button == tryModeButton_ ? Game::Mode::Try : Game::Mode::Solve);
  applyNews();
  showModeCaptions();
}

void MainWindow::showModeCaptions() {
  // Both captions start black; the first choice of a mode, even of the one
  // already chosen, greys the other one's.
  if (!game_.hasModeBeenChosen()) return;
  SetCaptionColor(tryModeButton_, QColor::fromRgb(isTryMode() ? L::Black : L::Silver));
  SetCaptionColor(solveModeButton_, QColor::fromRgb(isTryMode() ? L::Silver : L::Black));
}

void MainWindow::choosePace(Game::Pace pace) {
  if (pace == Game::Pace::Step) stepTeller_.hearFrom(board());  // the steps from now on
  game_.setPace(pace);
  pacer_.followPace();
  if (!pacer_.showsInFrames()) showWaitingChanges();  // nothing waits for frames any more
}

void MainWindow::playOneStep() {
  const bool wasSearching = game_.isSearching();
  if (const QString refused = ReaderWords::stepRefused(game_); !refused.isEmpty()) {
    statusLabel_->announce(refused);  // the game ignores the key: not unheard
    return;
  }
  if (!wasSearching) stepTeller_.hearFrom(board());
  playingOneStep_ = true;
  game_.runOneStep();
  applyNews();
  playingOneStep_ = false;
  tellStep();
  emit stepPlayed();
  if (!wasSearching) showProgress();
}

QString MainWindow::stepNews() {
  const bool stepsTold = game_.pace() == Game::Pace::Step || playingOneStep_;
  return stepsTold ? stepTeller_.news(board()) : QString();
}

void MainWindow::tellStep() {
  statusLabel_->announce(ReaderWords::sentences({std::exchange(stepOpening_, {}), stepTeller_.news(board())}));
}

void MainWindow::showProgress() {
  progressDue_ = true;
  if (pacer_.showsInFrames())
    pacer_.requestFrame();
  else
    showWaitingChanges();
}

void MainWindow::openHelp() { openPage(HelpPageUrl(), tr("help page opened")); }

void MainWindow::openSite() { openPage(SitePageUrl(), tr("website opened")); }

void MainWindow::openPage(const QUrl& url, const QString& opened) {
  if (QDesktopServices::openUrl(url)) {
    statusLabel_->announce(opened);
    return;
  }
  // Nothing could show it: where it is, to be opened by hand, on the line
  // after any message that waits for a frame.
  showFrame();
  const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
  SetCaption(statusLabel_, tr("cannot open %1").arg(where));
  statusLabel_->announce();
}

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
  applyNews();
  event->accept();
}
