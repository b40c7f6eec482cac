// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Random play on the real window: seeded sequences of clicks anywhere, mode
// switches, spinner steps, GO and reset, the board's keys, a screen
// reader's actions and the board's size (its box's arrows, typed digits, the
// wheel and Up/Down), the zoom (its keys, and resizing the window), many of
// them delivered between the slices of a running search. Sizes are mostly small, so that searches end, and sometimes
// large. Beside the window a headless game is fed the same actions; after
// every action the window must show what that game says, and the puzzle
// state must still hold together. A popup that an action opens (a context
// menu, a tooltip) is closed and play goes on. A failing seed is shortened
// to the fewest actions that still fail, and printed; a hang is reported
// with its seed and the program ended.
//
// QUEENS_RANDOM_PLAY_ACTIONS=N plays about N actions instead of the default;
// QUEENS_RANDOM_PLAY_SEED=S starts from seed S.
#include <QAccessible>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QHelpEvent>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "app/board_side_spin_box.h"
#include "app/window_layout.h"
#include "app/window_zoom.h"
#include "tests/core/invariants.h"
#include "tests/gui/url_catcher.h"
#include "tests/gui/window_fixture.h"

namespace {

// The most squares a hint tries in random play.
constexpr long long kHintTries = 3000;

enum class Kind {
  BoardClick, WindowClick, Try, Solve, SpinUp, SpinDown, KeyUp, KeyDown, Go, Reset, Idle,
  BoardKey, ReaderPress, ReaderToggle, ReaderSpin, ContextMenu, ToolTip, Pace, StepKey, ReaderKey,
  SideArrow, SideKey, SideWheel, SideType, Zoom, QueenType, PlayerKey,
};

struct Action {
  Kind kind;
  // Window pixel at zoom 1 (scaled to the window's zoom), or board pixel on a
  // board of 480 pixels (scaled to the board shown), for the clicks; the
  // size resized to, for the zoom.
  QPoint at;
  Qt::MouseButton button = Qt::LeftButton;
  Qt::KeyboardModifiers mods;
  bool doubleClick = false;
  // The key, square, mode button, value or picture of the newer kinds; for
  // the board's size: up (even) or down (odd), or the side typed; for the
  // zoom, which key (0 to 5), or a resize (6 to 9).
  int choice = 0;
};

const Qt::Key kBoardKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,
                              Qt::Key_Home, Qt::Key_End,   Qt::Key_Space, Qt::Key_Return};

std::string Describe(const Action& a) {
  static const char* names[] = {"board", "window", "try", "solve", "up", "down", "key-up", "key-down", "GO",
                                "reset", "idle", "board-key", "reader-press", "reader-toggle", "reader-spin",
                                "context-menu", "tooltip", "pace", "step-key", "reader-key",
                                "side-arrow", "side-key", "side-wheel", "side-type", "zoom", "queen-type",
                                "player-key"};
  std::ostringstream s;
  s << names[int(a.kind)];
  if (a.kind == Kind::BoardClick || a.kind == Kind::WindowClick) {
    s << "(" << a.at.x() << "," << a.at.y() << ")";
    if (a.button != Qt::LeftButton) s << (a.button == Qt::RightButton ? " right" : " middle");
    if (a.mods & Qt::ShiftModifier) s << " shift";
    if (a.mods & Qt::ControlModifier) s << " ctrl";
    if (a.mods & Qt::AltModifier) s << " alt";
    if (a.doubleClick) s << " double";
  }
  if (a.kind == Kind::BoardKey) s << " " << QKeySequence(kBoardKeys[a.choice]).toString().toStdString();
  if (a.kind >= Kind::ReaderPress) s << " " << a.choice;
  if (a.kind == Kind::PlayerKey) s << " text " << a.at.x();
  if (a.kind == Kind::Zoom && a.choice >= 6) s << " to " << a.at.x() << "x" << a.at.y();
  return s.str();
}

std::vector<Action> RandomActions(uint32_t seed, int count) {
  std::mt19937 rng(seed);
  // The newer kinds take the place of some idle turns, from a stream of their
  // own, so that a seed plays the older kinds as it always did.
  std::mt19937 more(seed ^ 0x9e3779b9u);
  // The player's keys (undo, redo, hint, copy, paste, step back) take half
  // the board keys' turns, from a third stream.
  std::mt19937 player(seed ^ 0x85ebca6bu);
  auto pick = [&](int n) { return static_cast<int>(rng() % n); };
  // Board edges and corners come up often; the rest anywhere.
  auto coordinate = [&](int size) {
    const int edges[] = {0, 1, 59, 60, 61, size - 1};
    return pick(4) == 0 ? edges[pick(6)] : pick(size);
  };
  std::vector<Action> actions;
  for (int i = 0; i < count; ++i) {
    Action a{};
    const int roll = pick(100);
    a.kind = roll < 36 ? Kind::BoardClick : roll < 40 ? Kind::WindowClick : roll < 46 ? Kind::Try
           : roll < 53 ? Kind::Solve : roll < 58 ? Kind::SpinUp : roll < 63 ? Kind::SpinDown
           : roll < 65 ? Kind::KeyUp : roll < 67 ? Kind::KeyDown : roll < 77 ? Kind::Go
           : roll < 82 ? Kind::Reset : Kind::Idle;
    if (a.kind == Kind::BoardClick) a.at = {coordinate(480), coordinate(480)};
    if (a.kind == Kind::WindowClick) a.at = {pick(524), pick(660)};
    const int b = pick(20);
    a.button = b == 0 ? Qt::RightButton : b == 1 ? Qt::MiddleButton : Qt::LeftButton;
    const int m = pick(20);
    a.mods = m == 0 ? Qt::ShiftModifier : m == 1 ? Qt::ControlModifier : m == 2 ? Qt::AltModifier : Qt::NoModifier;
    a.doubleClick = pick(10) == 0;
    if (a.kind == Kind::Idle) {
      const int newer = static_cast<int>(more() % 25);
      a.kind = newer < 6 ? Kind::BoardKey : newer < 9 ? Kind::ReaderPress : newer < 11 ? Kind::ReaderToggle
             : newer < 13 ? Kind::ReaderSpin : newer < 14 ? Kind::ContextMenu : newer < 15 ? Kind::ToolTip
             : newer < 16 ? Kind::Pace : newer < 17 ? Kind::StepKey : newer < 18 ? Kind::ReaderKey
             : newer < 19 ? Kind::Zoom : newer < 21 ? Kind::SideArrow : newer < 22 ? Kind::SideKey
             : newer < 23 ? Kind::SideWheel : Kind::SideType;
      // A reader's square is taken modulo the squares of the board shown.
      const int choices = a.kind == Kind::BoardKey ? 8 : a.kind == Kind::ReaderPress ? MaxSquareCount : 10;
      a.choice = static_cast<int>(more() % choices);
      if (a.kind == Kind::BoardKey && player() % 2 == 0) {
        a.kind = Kind::PlayerKey;
        a.choice = static_cast<int>(player() % 16);
        a.at = {static_cast<int>(player() % 12), 0};  // the text a paste finds
      }
      // A typed side is mostly 1..12, where searches end soon, now and then up to 26.
      if (a.kind == Kind::SideType)
        a.choice = a.choice < 8 ? 1 + static_cast<int>(more() % 12) : 13 + static_cast<int>(more() % (MaxSide - 12));
      // The zoom shares its slot: half its turns type a number of queens
      // instead, from the side down by twos (two digits from 10 × 10 on).
      if (a.kind == Kind::Zoom && more() % 2 == 0) {
        a.kind = Kind::QueenType;
        a.choice = 5 + a.choice % 5;
      }
      // A resize anywhere from below the least zoom's size to beyond the most's.
      if (a.kind == Kind::Zoom && a.choice >= 6) a.at = {300 + static_cast<int>(more() % 900), 300 + static_cast<int>(more() % 1100)};
    }
    actions.push_back(a);
  }
  return actions;
}

// Ends the program, naming the seed, when play stops going on: a hang that
// no event reaches (a nested event loop, a busy loop) would otherwise hold
// the test until the suite's timeout, with nothing said.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds patience) : patience_(patience), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // Play went on: seed's action number `action`, described.
  void progress(uint32_t seed, size_t action, const std::string& what) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    action_ = action;
    what_ = what;
    ++beats_;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    long seen = -1;
    while (!done_) {
      if (beats_ == seen) {
        std::fprintf(stderr, "random play: seed %u hangs at action %zu (%s): nothing happened for %lld s\n", seed_,
                     action_, what_.c_str(), static_cast<long long>(patience_.count()));
        std::fflush(stderr);
        std::abort();
      }
      seen = beats_;
      wake_.wait_for(lock, patience_, [this] { return done_; });
    }
  }

  std::chrono::seconds patience_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  long beats_ = 0;
  uint32_t seed_ = 0;
  size_t action_ = 0;
  std::string what_;
  std::thread thread_;
};

// Plays one action list on a fresh window and on a headless game. Between
// the slices of a search the next action is taken from the list, one per slice.
class Player : public WindowTest {
 public:
  explicit Player(Watchdog& watchdog) : watchdog_(watchdog) {
    // Whatever popup an action opened is closed at the next turn of the
    // event loop, even from inside the popup's own loop.
    popupCloser_.setInterval(10);
    QObject::connect(&popupCloser_, &QTimer::timeout, [this] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        ++popupsClosed;
      }
      if (QToolTip::isVisible()) {
        QToolTip::hideText();
        ++popupsClosed;
      }
    });
  }
  void TestBody() override {}

  int popupsClosed = 0;  // menus and tooltips that actions opened
  long sidesChosen = 0;  // changes of the board's size
  int largestSide = ClassicSide;
  long zoomsChanged = 0;  // zoom keys and resizes that changed the zoom
  qreal largestZoom = 1.0, smallestZoom = 1.0;
  long undone = 0, hints = 0, pasted = 0, stepsBack = 0;  // the player's keys that changed the game

  struct Failure {
    size_t action;
    std::string what;
  };

  std::optional<Failure> Play(uint32_t seed, const std::vector<Action>& actions) {
    SetUp();
    seed_ = seed;
    actions_ = &actions;
    next_ = 0;
    failure_.reset();
    mirror_.emplace();
    // Quick hints: random play reaches large boards, and the sanitizers' build.
    window->setHintTries(kHintTries);
    mirror_->setHintTries(kHintTries);
    mirror_->setQueenCount(Spinner()->value());
    mirror_->setPace(window->game().pace());
    mirror_->setBoardSide(SideBox()->value());
    popupCloser_.start();
    // Each side the box takes, whichever way it came, is a side the game is
    // given, in order: a step of two clicks resets twice, as the window does.
    QObject::connect(SideBox(), &QSpinBox::valueChanged, window.get(), [this](int side) {
      mirror_->setBoardSide(side);
      ++sidesChosen;
      largestSide = std::max(largestSide, side);
    });
    // The headless game runs a slice whenever the window does, at once, with
    // as many steps (a normal slice of the cut ends when its time is up).
    QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [this] {
      const long long behind = window->search().stepsTaken() - mirror_->search().stepsTaken();
      if (behind > 0) mirror_->runSteps(static_cast<int>(behind));
    });
    // A running search plays one action after each of its slices.
    QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [this] { BetweenSlices(); },
                     Qt::QueuedConnection);
    while (next_ < actions.size() && !failure_) {
      // At the step pace a slice comes only every quarter second: play on between them.
      const bool stepPace = window->game().pace() == Game::Pace::Step;
      if (window->isSearching()) QCoreApplication::processEvents();
      if (!window->isSearching() || stepPace) PerformNext();
    }
    if (window->isSearching()) Click("resetButton");  // out of actions: stop a search still running
    Control<QComboBox>("paceBox")->setCurrentIndex(static_cast<int>(Game::Pace::Normal));  // the pace is remembered
    SideBox()->setValue(ClassicSide);                                                      // and so is the side
    window->setZoom(1.0, true);                                                            // and the zoom
    popupCloser_.stop();
    window.reset();
    return failure_;
  }

 private:
  QSpinBox* SideBox() const { return Control<QSpinBox>("boardSideSpinBox"); }

  // The board's pixel for a point on a board of 480 pixels, on the board shown.
  QPoint OnBoardShown(QPoint at) const {
    const int pixels = Control<BoardView>("boardView")->canvas().boardSize();
    return {at.x() * pixels / 480, at.y() * pixels / 480};
  }

  void PerformNext() {
    if (performing_) return;  // a slice inside a popup's own event loop
    // The loop's events may have played the last action, or failed, already.
    if (next_ >= actions_->size() || failure_) return;
    const size_t index = next_++;
    watchdog_.progress(seed_, index, Describe((*actions_)[index]));
    performing_ = true;
    Perform((*actions_)[index]);
    performing_ = false;
    if (failure_) return;
    // At the fast pace the window shows its changes once a frame: compared once shown.
    window->showFrame();
    std::string broken = CheckGame(window->game());
    if (broken.empty()) broken = CheckGame(*mirror_);
    if (broken.empty()) broken = CompareWithMirror();
    // The window reacts once a command has returned, never from inside it.
    if (broken.empty() && window->game().reentrantCommands() != 0)
      broken = std::to_string(window->game().reentrantCommands()) + " commands given from inside the game's calls";
    const QString status = Status();
    const Message all[] = {Message::Blank,          Message::Welcome,       Message::TryMode,     Message::SolveMode,
                           Message::AlreadyCovered, Message::AllCovered,    Message::Solved,      Message::Solving,
                           Message::ResetFirst,     Message::NoSolution,    Message::Interrupted, Message::NothingToUndo,
                           Message::NothingToRedo,  Message::HintPutDown,   Message::HintTakeUp,  Message::HintUnknown,
                           Message::PositionRefused, Message::NoStepBack};
    if (broken.empty() && std::none_of(std::begin(all), std::end(all), [&](Message m) {
          return status == MainWindow::text(m, window->game()) && !status.isEmpty() == (m != Message::Blank);
        }))
      broken = "the status line shows '" + status.toStdString() + "'";
    // Only the step key leaves a search paused with none running.
    if (SearchState() != CoverSearch::State::Paused || window->isSearching()) pausedByStepKey_ = false;
    if (broken.empty() && SearchState() == CoverSearch::State::Paused && !window->isSearching() && !pausedByStepKey_)
      broken = "a paused search with no search running";
    if (!broken.empty()) failure_ = Failure{index, broken + "\n" + Picture()};
  }

  // The window shows what the headless game says, and its own game agrees.
  std::string CompareWithMirror() const {
    const Game& game = *mirror_;
    if (BoardPicture(game.board()) != Picture() || Placed(game.board()) != Placed(board()))
      return "the window's board is not the game's (pace " + std::to_string(static_cast<int>(window->game().pace())) +
             " and " + std::to_string(static_cast<int>(game.pace())) + ", searching " +
             std::to_string(window->isSearching()) + " and " + std::to_string(game.isSearching()) + "):\n" +
             BoardPicture(game.board());
    if (board().side() != game.board().side() || SideBox()->value() != game.board().side())
      return "the board is " + std::to_string(board().side()) + " squares wide, its box says " +
             std::to_string(SideBox()->value()) + ", the game's " + std::to_string(game.board().side());
    if (Status() != MainWindow::text(game.message(), game))
      return "the status line says '" + Status().toStdString() + "', the game '" +
             MainWindow::text(game.message(), game).toStdString() + "'";
    if (window->game().hintSquare() != game.hintSquare()) return "the window's hint is not the game's";
    if (window->game().positionText() != game.positionText()) return "the window's position is not the game's";
    if (window->game().stepsAhead() != game.stepsAhead()) return "the window's steps ahead are not the game's";
    const QWidget* mark = Control("hintMark");
    if (mark->isVisible() != game.hintSquare().has_value() ||
        (game.hintSquare() && mark->geometry() != Control<BoardView>("boardView")->canvas().squareRect(*game.hintSquare())))
      return "the hint's mark is not on the game's hint square";
    if (window->isTryMode() != (game.mode() == Game::Mode::Try)) return "the window is in the other mode";
    if (Control<QToolButton>("tryModeButton")->isChecked() != (game.mode() == Game::Mode::Try) ||
        Control<QToolButton>("solveModeButton")->isChecked() != (game.mode() == Game::Mode::Solve))
      return "the mode buttons show the other mode";
    if (Control("goButton")->isEnabled() != game.isGoEnabled()) return "GO enabled is not the game's";
    if (window->isSearching() != game.isSearching() || window->game().isSearching() != game.isSearching())
      return game.isSearching() ? "the window runs no search" : "the window runs a search the game does not";
    if (SearchState() != game.search().state() || window->search().maxQueens() != game.search().maxQueens())
      return "the window's search is not the game's";
    if (window->game().queenCount() != Spinner()->value()) return "the number of queens is not the spinner's";
    if (window->game().pace() != game.pace() || window->game().usesCut() != game.usesCut())
      return "the window's pace is not the game's";
    if (window->search().stepsTaken() != game.search().stepsTaken()) return "the window's steps are not the game's";
    auto caption = [this](const char* name) {
      return Control(name)->palette().color(QPalette::Active, QPalette::ButtonText);
    };
    const QColor black(Qt::black), silver(192, 192, 192);
    const bool tryMode = game.mode() == Game::Mode::Try;
    const QColor tryCaption = !game.hasModeBeenChosen() || tryMode ? black : silver;
    const QColor solveCaption = !game.hasModeBeenChosen() || !tryMode ? black : silver;
    if (caption("tryModeButton") != tryCaption || caption("solveModeButton") != solveCaption)
      return "the mode captions' colours are not the game's";
    // The zoom is the window's alone: the board and the controls are drawn at it.
    const qreal zoom = window->zoom();
    const auto* boardView = Control<BoardView>("boardView");
    if (zoom < WindowZoom::Least || zoom > WindowZoom::Most) return "the zoom is " + std::to_string(zoom);
    const int inset = BoardCanvas::leftoverBefore(game.board().side(), zoom);
    if (boardView->zoom() != zoom || boardView->pos() != WindowLayout::Zoomed(WindowLayout::BoardAt, zoom) + QPoint(inset, inset) ||
        boardView->width() != boardView->canvas().boardSize() ||
        boardView->canvas().boardSize() != qRound(BoardCanvas::boardSizeFor(game.board().side()) * zoom))
      return "the board is not drawn at the window's zoom " + std::to_string(zoom);
    if (Control("goButton")->geometry() != WindowLayout::Zoomed(WindowLayout::GoButton, zoom))
      return "GO is not where the zoom " + std::to_string(zoom) + " puts it";
    return {};
  }

  // The game's side of a press, release (and second press) at window pixel
  // `at`: what the control under it does with the button and keys.
  void MirrorClick(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods, bool doubleClick) {
    QWidget* target = window->childAt(at);
    auto* boardView = Control<BoardView>("boardView");
    if (target == boardView) {
      // A plain left press plays its square; the second press of a double click does nothing.
      if (button == Qt::LeftButton && (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0)
        if (const auto square = boardView->canvas().squareAt(boardView->mapFrom(window.get(), at)))
          mirror_->pressSquare(*square);
      return;
    }
    // A button clicks with the left button, whatever keys are held; twice for a double click.
    if (button != Qt::LeftButton || target == nullptr || !target->isEnabled()) return;
    for (int i = 0; i < (doubleClick ? 2 : 1); ++i) {
      if (target->objectName() == "resetButton") mirror_->reset();
      if (target->objectName() == "goButton") mirror_->go();
      if (target->objectName() == "tryModeButton") mirror_->chooseMode(Game::Mode::Try);
      if (target->objectName() == "solveModeButton") mirror_->chooseMode(Game::Mode::Solve);
    }
  }

  void Perform(const Action& a) {
    auto* boardView = Control<BoardView>("boardView");
    switch (a.kind) {
      case Kind::BoardClick:
      case Kind::WindowClick: {
        const QPoint onBoard = OnBoardShown(a.at);
        QPoint at = a.kind == Kind::BoardClick ? OnWindow(onBoard.x(), onBoard.y())
                                               : WindowLayout::Zoomed(a.at, window->zoom());
        // QTest clicks the middle of the window for the point (0, 0): the game is told of that square.
        if (at.isNull()) at = window->rect().center();
        MirrorClick(at, a.button, a.mods, a.doubleClick);
        if (a.doubleClick)
          QTest::mouseDClick(window.get(), a.button, a.mods, at);
        else
          QTest::mouseClick(window.get(), a.button, a.mods, at);
        // A list opened by a click (the pace's) holds no loop of its own: close it as the user would.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        break;
      }
      case Kind::Try:
        mirror_->chooseMode(Game::Mode::Try);
        Click("tryModeButton");
        break;
      case Kind::Solve:
        mirror_->chooseMode(Game::Mode::Solve);
        Click("solveModeButton");
        break;
      case Kind::SpinUp: ClickSpinnerArrow(Qt::UpArrow); break;
      case Kind::SpinDown: ClickSpinnerArrow(Qt::DownArrow); break;
      case Kind::KeyUp: QTest::keyClick(Spinner(), Qt::Key_Up); break;
      case Kind::KeyDown: QTest::keyClick(Spinner(), Qt::Key_Down); break;
      case Kind::Go:
        if (Control("goButton")->isEnabled()) mirror_->go();
        Click("goButton");
        break;
      case Kind::Reset:
        mirror_->reset();
        Click("resetButton");
        break;
      case Kind::Idle: break;
      case Kind::ReaderKey:  // the queens', the status's words for readers, or the next open square: the game unchanged
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        a.choice % 3 == 0 ? Qt::Key_Q : a.choice % 3 == 1 ? Qt::Key_P : Qt::Key_N);
        break;
      case Kind::BoardKey: {
        const Qt::Key key = kBoardKeys[a.choice];
        if (key == Qt::Key_Space || key == Qt::Key_Return) mirror_->pressSquare(boardView->cursorSquare());
        QTest::keyClick(boardView, key);
        break;
      }
      case Kind::ReaderPress: {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(boardView);
        const int index = a.choice % this->board().squareCount();
        QAccessibleInterface* cell = board ? board->child(index) : nullptr;
        if (cell == nullptr || cell->actionInterface() == nullptr) {
          failure_ = Failure{next_ - 1, "square " + std::to_string(index) + " has no press action"};
          return;
        }
        mirror_->pressSquare(Square::fromIndex(index, this->board().side()));
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
      }
      case Kind::ReaderToggle: {
        // A toggle presses the button as a click does; the one down stays down.
        const bool tryButton = a.choice % 2 == 0;
        auto* button = Control<QToolButton>(tryButton ? "tryModeButton" : "solveModeButton");
        mirror_->chooseMode(tryButton ? Game::Mode::Try : Game::Mode::Solve);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        break;
      }
      case Kind::ReaderSpin:
        QAccessible::queryAccessibleInterface(Spinner())->valueInterface()->setCurrentValue(a.choice);
        break;
      case Kind::ContextMenu:  // a right click on the spinner opens its menu
        QTest::mouseClick(Spinner(), Qt::RightButton, {}, QPoint(10, 10));
        break;
      case Kind::Pace: {
        // Chosen from the list by keyboard, as a user or screen reader would.
        auto* box = Control<QComboBox>("paceBox");
        const int target = a.choice % 3;
        mirror_->setPace(static_cast<Game::Pace>(target));
        box->setFocus();
        while (box->currentIndex() < target) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > target) QTest::keyClick(box, Qt::Key_Up);
        break;
      }
      case Kind::StepKey: {
        // To the focus, as a user's key goes; a popup still open would take it instead.
        if (!ReadyForAKey()) break;
        QWidget* focus = QApplication::focusWidget();
        mirror_->runOneStep();
        pausedByStepKey_ = true;
        QTest::keySequence(focus != nullptr ? focus : window.get(), QKeySequence(Qt::CTRL | Qt::Key_Period));
        break;
      }
      case Kind::PlayerKey: PressPlayerKey(a.choice, a.at.x()); break;
      case Kind::SideArrow:
      case Kind::SideKey:
      case Kind::SideWheel: {
        // One step up or down, stopping at 1 and 26; the box's valueChanged tells the game.
        const bool up = a.choice % 2 == 0;
        QSpinBox* box = SideBox();
        const int expected = std::clamp(box->value() + (up ? 1 : -1), MinSide, MaxSide);
        if (a.kind == Kind::SideArrow) {
          const int y = up ? box->height() / 4 : box->height() * 3 / 4;
          QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - BoardSideSpinBox::ArrowWidth / 2, y));
        } else if (a.kind == Kind::SideKey) {
          QTest::keyClick(box, up ? Qt::Key_Up : Qt::Key_Down);
        } else {
          const QPointF inside(box->width() / 2.0, box->height() / 2.0);
          QWheelEvent wheel(inside, box->mapToGlobal(inside), {}, QPoint(0, up ? 120 : -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(box, &wheel);
        }
        if (box->value() != expected)
          failure_ = Failure{next_ - 1, "the board-size box shows " + std::to_string(box->value()) + ", not " +
                                            std::to_string(expected)};
        break;
      }
      case Kind::SideType:
        TypeNumber(SideBox(), a.choice, "the board-size box");
        break;
      case Kind::QueenType:
        TypeNumber(Spinner(), std::max(1, board().side() - 2 * (a.choice - 5)), "the queens box");
        break;
      case Kind::Zoom: {
        const qreal was = window->zoom();
        const auto count = qScopeGuard([this, was] {
          if (window->zoom() != was) ++zoomsChanged;
          largestZoom = std::max(largestZoom, window->zoom());
          smallestZoom = std::min(smallestZoom, window->zoom());
        });
        if (a.choice >= 6) {  // the player drags the window's edge; it keeps the aspect once they stop
          window->resize(a.at.x(), a.at.y());
          break;
        }
        const QKeySequence keys[] = {Qt::CTRL | Qt::Key_Plus,  Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal,
                                     Qt::CTRL | Qt::Key_Minus, Qt::CTRL | Qt::Key_Minus, Qt::CTRL | Qt::Key_0};
        if (!ReadyForAKey()) break;
        QWidget* focus = QApplication::focusWidget();
        const qreal before = window->zoom();
        QTest::keySequence(focus != nullptr ? focus : window.get(), keys[a.choice]);
        const qreal expected = a.choice < 3 ? WindowZoom::Larger(before) : a.choice < 5 ? WindowZoom::Smaller(before) : 1.0;
        if (window->zoom() != expected)
          failure_ = Failure{next_ - 1, "the zoom is " + std::to_string(window->zoom()) + " after its key, not " +
                                            std::to_string(expected)};
        else if (QApplication::focusWidget() != focus)
          failure_ = Failure{next_ - 1, "the zoom key moved the focus"};
        break;
      }
      case Kind::ToolTip: {
        QWidget* link = Control(a.choice % 2 == 0 ? "helpLink" : "siteLink");
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), link->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(link, &help);
        break;
      }
    }
    mirror_->setQueenCount(Spinner()->value());  // the spinner is the window's: its value, whichever way it came
  }

  // Undo, redo, the hint, copy, paste (of a text from a list) and the step
  // back, to the focus; from a number box the focus first goes to the
  // board, where the player would be for these keys (a number box edits
  // its own text with some of them).
  void PressPlayerKey(int choice, int textChoice) {
    static const char* const texts[] = {"8×8: a8 c7 e6 b5 d4", "5×5: a1 d2 c4", "a1 d2 c4", "(1,1) (3,2)",
                                        "11×11: a1 c2",       "",              "z9",       "b5 d7",
                                        "26×26: z26",         "3x3: b2",       "1×1: a1",  "12×12: a1 b3 c5"};
    const QKeySequence keys[] = {Qt::CTRL | Qt::Key_Z,  Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y,
                                 Qt::Key_H,             Qt::Key_H,                         Qt::CTRL | Qt::Key_C,
                                 Qt::CTRL | Qt::Key_V,  Qt::CTRL | Qt::Key_V,              Qt::CTRL | Qt::Key_Comma};
    // Half of them the step back, which acts only on a search that waits.
    const int key = std::min(choice, 8);
    if (!ReadyForAKey()) return;
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QAbstractSpinBox*>(focus) != nullptr || qobject_cast<QLineEdit*>(focus) != nullptr) {
      focus = Control<BoardView>("boardView");
      focus->setFocus();
    }
    const char* text = texts[static_cast<std::size_t>(textChoice) % std::size(texts)];
    if (key == 6 || key == 7) QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    if (key == 8) {
      stepsBack += mirror_->stepBack() == Game::Outcome::Done;
      pausedByStepKey_ = true;
    } else {
      switch (key) {
        case 0: undone += mirror_->undo() == Game::Outcome::Done; break;
        case 1:
        case 2: undone += mirror_->redo() == Game::Outcome::Done; break;
        case 3:
        case 4: hints += mirror_->hint().has_value(); break;
        case 6:
        case 7:
          if (mirror_->mode() == Game::Mode::Try) pasted += !mirror_->openPosition(text);
          break;
        default: break;
      }
    }
    QTest::keySequence(focus != nullptr ? focus : window.get(), keys[key]);
    if (key == 5 && QGuiApplication::clipboard()->text().toStdString() != mirror_->positionText())
      failure_ = Failure{next_ - 1, "copied '" + QGuiApplication::clipboard()->text().toStdString() + "', not the board"};
  }

  // Closes a popup that would take the key, and makes the window active, as
  // a key reaches only the active window; false where it would not become so.
  bool ReadyForAKey() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (!window->isActiveWindow()) {
      window->activateWindow();
      [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get(), 1000);
    }
    return window->isActiveWindow();
  }

  // Home first ends any digit still waiting for a second; then the number's
  // digits, the second at once after the first. A second digit joins the
  // first within a second: on a machine so loaded that the two took longer,
  // it may stand alone instead (a 0 alone changes nothing).
  void TypeNumber(QSpinBox* box, int number, const std::string& what) {
    QTest::keyClick(box, Qt::Key_Home);
    const QString digits = QString::number(number);
    QElapsedTimer typing;
    typing.start();
    for (const QChar digit : digits) QTest::keyClicks(box, QString(digit));
    const int last = digits.back().digitValue();
    const bool mayStandAlone = digits.size() == 2 && typing.elapsed() >= 1000;
    const int alone = last == 0 ? digits.front().digitValue() : last;
    if (box->value() != number && !(mayStandAlone && box->value() == alone))
      failure_ = Failure{next_ - 1, what + " shows " + std::to_string(box->value()) + " after typing " +
                                        digits.toStdString() + " in " + std::to_string(typing.elapsed()) + " ms"};
  }

  void BetweenSlices() {
    if (!window || !window->isSearching() || failure_ || next_ >= actions_->size()) return;
    PerformNext();
  }

  Watchdog& watchdog_;
  QTimer popupCloser_;
  uint32_t seed_ = 0;
  const std::vector<Action>* actions_ = nullptr;
  size_t next_ = 0;
  bool performing_ = false;
  bool pausedByStepKey_ = false;
  std::optional<Game> mirror_;
  std::optional<Failure> failure_;
};

// Drops chunks of actions for as long as the play still fails.
std::vector<Action> Shorten(Player& player, uint32_t seed, std::vector<Action> actions) {
  for (size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
    for (size_t i = 0; i < actions.size();) {
      std::vector<Action> fewer = actions;
      fewer.erase(fewer.begin() + i, fewer.begin() + std::min(actions.size(), i + chunk));
      if (player.Play(seed, fewer))
        actions = std::move(fewer);
      else
        i += chunk;
    }
  }
  return actions;
}

constexpr int kPerSeed = 250;

// Plays seed's actions; a failure is shortened and reported. Whether none failed.
bool PlaysWithoutFault(Player& player, uint32_t seed) {
  const std::vector<Action> actions = RandomActions(seed, kPerSeed);
  const auto failure = player.Play(seed, actions);
  if (!failure) return true;
  std::vector<Action> shortest = Shorten(player, seed, {actions.begin(), actions.begin() + failure->action + 1});
  const auto again = player.Play(seed, shortest);
  std::string list;
  for (const Action& a : shortest) list += "  " + Describe(a) + "\n";
  ADD_FAILURE() << "seed " << seed << ": " << (again ? again->what : failure->what) << "\nafter " << shortest.size()
                << " actions:\n" << list;
  return false;
}

TEST(RandomPlay, NoSequenceOfUserActionsBreaksThePuzzleState) {
  const long total = qEnvironmentVariableIsSet("QUEENS_RANDOM_PLAY_ACTIONS")
                         ? qEnvironmentVariable("QUEENS_RANDOM_PLAY_ACTIONS").toLong()
                         : 12 * kPerSeed;
  const uint32_t firstSeed = qEnvironmentVariableIsSet("QUEENS_RANDOM_PLAY_SEED")
                                 ? qEnvironmentVariable("QUEENS_RANDOM_PLAY_SEED").toUInt()
                                 : 1;
  UrlCatcher sink;  // the pictures' links must not start a browser
  // Well inside the test's timeout, and long enough for one action under the sanitizers.
  Watchdog watchdog(std::chrono::seconds(60));
  Player player(watchdog);
  long played = 0;
  for (uint32_t seed = firstSeed; played < total; ++seed) {
    played += kPerSeed;
    if (!PlaysWithoutFault(player, seed)) break;
    if (played % 50000 == 0) {  // a long run tells how far it got
      std::printf("random play: %ld actions, up to seed %u\n", played, seed);
      std::fflush(stdout);
    }
  }
  RecordProperty("actions", std::to_string(played));
  std::printf("random play: %ld actions from seed %u, %d popups closed, %ld board sizes chosen (up to %d), "
              "%ld zooms (%.2f to %.2f); %ld undos and redos, %ld hints, %ld positions pasted, %ld steps back\n",
              played, firstSeed, player.popupsClosed, player.sidesChosen, player.largestSide, player.zoomsChanged,
              player.smallestZoom, player.largestZoom, player.undone, player.hints, player.pasted, player.stepsBack);
}

// Seeds that once failed: a click on the board-size box's up arrow left the
// game on the old board; a click at the window's corner (0, 0), which QTest
// takes for its middle, was told to the game as a click on nothing.
TEST(RandomPlay, SeedsThatOnceFailedPlayThrough) {
  UrlCatcher sink;
  Watchdog watchdog(std::chrono::seconds(60));
  Player player(watchdog);
  for (const uint32_t seed : {913788u, 7000045u, 9506108u}) PlaysWithoutFault(player, seed);
}

}  // namespace
