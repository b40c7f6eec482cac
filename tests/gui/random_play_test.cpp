// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Random play on the real window: seeded sequences of clicks, mode switches,
// spinner steps, GO and reset, many of them delivered between the slices of a
// running search. After every action the puzzle state must still hold
// together. A failing seed is shortened to the fewest actions that still
// fail, and printed.
//
// QUEENS_RANDOM_PLAY_ACTIONS=N plays about N actions instead of the default.
#include <QUrl>
#include <optional>
#include <random>
#include <sstream>

#include "tests/core/invariants.h"
#include "tests/gui/url_catcher.h"
#include "tests/gui/window_fixture.h"

namespace {

enum class Kind { BoardClick, WindowClick, Try, Solve, SpinUp, SpinDown, KeyUp, KeyDown, Go, Reset, Idle };

struct Action {
  Kind kind;
  QPoint at;  // board or window pixel, for the clicks
  Qt::MouseButton button = Qt::LeftButton;
  Qt::KeyboardModifiers mods;
  bool doubleClick = false;
};

std::string Describe(const Action& a) {
  static const char* names[] = {"board", "window", "try", "solve", "up", "down", "key-up", "key-down", "GO", "reset", "idle"};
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
  return s.str();
}

std::vector<Action> RandomActions(uint32_t seed, int count) {
  std::mt19937 rng(seed);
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
    actions.push_back(a);
  }
  return actions;
}

// Plays one action list on a fresh window. Between the slices of a search the
// next action is taken from the list, one per slice.
class Player : public WindowTest {
 public:
  void TestBody() override {}

  struct Failure {
    size_t action;
    std::string what;
  };

  std::optional<Failure> Play(const std::vector<Action>& actions) {
    SetUp();
    actions_ = &actions;
    next_ = 0;
    failure_.reset();
    // A running search plays one action after each of its slices (from sliceFinished).
    QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [this] { BetweenSlices(); },
                     Qt::QueuedConnection);
    while (next_ < actions.size() && !failure_) {
      if (window->isSearching())
        QCoreApplication::processEvents();
      else
        PerformNext();
    }
    if (window->isSearching()) Click("resetButton");  // out of actions: stop a search still running
    window.reset();
    return failure_;
  }

 private:
  void PerformNext() {
    const size_t index = next_++;
    Perform((*actions_)[index]);
    if (failure_) return;
    std::string broken = CheckInvariants(window->search());
    const QString status = Status();
    const Message all[] = {Message::Blank,      Message::Welcome,        Message::TryMode, Message::SolveMode,
                           Message::AlreadyCovered, Message::AllCovered, Message::Solved,  Message::Solving,
                           Message::ResetFirst, Message::NoSolution,     Message::Interrupted};
    if (broken.empty() && std::none_of(std::begin(all), std::end(all), [&](Message m) { return status == MainWindow::text(m); }))
      broken = "the status line shows '" + status.toStdString() + "'";
    if (broken.empty() && SearchState() == CoverSearch::State::Paused && !window->isSearching())
      broken = "a paused search with no search running";
    if (!broken.empty()) failure_ = Failure{index, broken + "\n" + Picture()};
  }

  void Perform(const Action& a) {
    switch (a.kind) {
      case Kind::BoardClick:
      case Kind::WindowClick: {
        const QPoint at = a.kind == Kind::BoardClick ? OnWindow(a.at.x(), a.at.y()) : a.at;
        if (a.doubleClick)
          QTest::mouseDClick(window.get(), a.button, a.mods, at);
        else
          QTest::mouseClick(window.get(), a.button, a.mods, at);
        break;
      }
      case Kind::Try: Click("tryModeButton"); break;
      case Kind::Solve: Click("solveModeButton"); break;
      case Kind::SpinUp: ClickSpinnerArrow(Qt::UpArrow); break;
      case Kind::SpinDown: ClickSpinnerArrow(Qt::DownArrow); break;
      case Kind::KeyUp: QTest::keyClick(Spinner(), Qt::Key_Up); break;
      case Kind::KeyDown: QTest::keyClick(Spinner(), Qt::Key_Down); break;
      case Kind::Go: Click("goButton"); break;
      case Kind::Reset: Click("resetButton"); break;
      case Kind::Idle: break;
    }
  }

  void BetweenSlices() {
    if (!window || !window->isSearching() || failure_ || next_ >= actions_->size()) return;
    PerformNext();
  }

  const std::vector<Action>* actions_ = nullptr;
  size_t next_ = 0;
  std::optional<Failure> failure_;
};

// Drops chunks of actions for as long as the play still fails.
std::vector<Action> Shorten(Player& player, std::vector<Action> actions) {
  for (size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
    for (size_t i = 0; i < actions.size();) {
      std::vector<Action> fewer = actions;
      fewer.erase(fewer.begin() + i, fewer.begin() + std::min(actions.size(), i + chunk));
      if (player.Play(fewer))
        actions = std::move(fewer);
      else
        i += chunk;
    }
  }
  return actions;
}

TEST(RandomPlay, NoSequenceOfUserActionsBreaksThePuzzleState) {
  constexpr int kPerSeed = 250;
  const long total = qEnvironmentVariableIsSet("QUEENS_RANDOM_PLAY_ACTIONS")
                         ? qEnvironmentVariable("QUEENS_RANDOM_PLAY_ACTIONS").toLong()
                         : 12 * kPerSeed;
  const uint32_t firstSeed = qEnvironmentVariableIsSet("QUEENS_RANDOM_PLAY_SEED")
                                 ? qEnvironmentVariable("QUEENS_RANDOM_PLAY_SEED").toUInt()
                                 : 1;
  UrlCatcher sink;  // the pictures' links must not start a browser
  Player player;
  long played = 0;
  for (uint32_t seed = firstSeed; played < total; ++seed) {
    const std::vector<Action> actions = RandomActions(seed, kPerSeed);
    played += kPerSeed;
    if (const auto failure = player.Play(actions)) {
      std::vector<Action> shortest = Shorten(player, {actions.begin(), actions.begin() + failure->action + 1});
      const auto again = player.Play(shortest);
      std::string list;
      for (const Action& a : shortest) list += "  " + Describe(a) + "\n";
      ADD_FAILURE() << "seed " << seed << ": " << (again ? again->what : failure->what) << "\nafter " << shortest.size()
                    << " actions:\n" << list;
      break;
    }
  }
  RecordProperty("actions", std::to_string(played));
  std::printf("random play: %ld actions from seed %u\n", played, firstSeed);
}

}  // namespace

