// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "web/game_adapter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/cover_search.h"
#include "core/fewest_queens.h"
#include "core/game.h"
#include "core/search_estimate.h"
#include "core/search_forecast.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define QUEENS_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define QUEENS_EXPORT
#endif

namespace {

// Counts what a reader is told, and every change of the board (a square
// redrawn, or the whole board); the page draws from the squares' bytes.
class SaidCounter : public Game::Listener, public SquarePainter {
 public:
  void modeChanged() override {}
  void messageSaid(Message) override { ++said; }
  void boardCleared() override { ++boardChanges; }
  void searchStarted() override {}
  void searchStopped() override {}
  void boardResized() override { ++boardChanges; }
  void paintSquare(Square) override { ++boardChanges; }
  int said = 0;
  unsigned long long boardChanges = 0;
};

// A hint found by another instance of the game (the page's worker) for the
// board as it stood when asked, shown as the game shows its own: its
// message until the game says another, its mark until the board changes.
struct OutsideHint {
  Hint hint;
  Message message = Message::Blank;
  int saidAt = 0;                     // the messages said when it was shown
  unsigned long long boardAt = 0;     // the board's changes when it was asked
};

struct Page {
  Page() {
    game.setListener(&listener);
    game.setPainter(&listener);
  }
  SaidCounter listener;
  Game game;
  // The board's changes when a hint was last asked for elsewhere (none: no question open).
  std::optional<unsigned long long> hintAskedAt;
  std::optional<OutsideHint> outsideHint;
  int outsideHintsShown = 0;
  std::vector<uint8_t> squares;
  std::string text;  // the position text handed out, or the one handed in
  SearchEstimate estimate;
  SearchForecast forecast;
};

Page& ThePage() {
  static Page page;
  return page;
}

Game& TheGame() { return ThePage().game; }

// The hint the page shows: one found elsewhere, while the board has not
// changed since it was asked for, else the game's own.
const Hint* ShownHint() {
  const Page& page = ThePage();
  if (page.outsideHint) {
    if (page.outsideHint->boardAt != page.listener.boardChanges) return nullptr;
    return &page.outsideHint->hint;
  }
  const auto& hint = page.game.lastHint();
  return hint && page.game.hintSquare() ? &*hint : nullptr;
}

uint8_t SquareByte(const SquareState& state) {
  uint8_t bits = state.hasQueen ? QueensQueenBit : 0;
  if (state.coveredAlong(Line::Row)) bits |= QueensRowBit;
  if (state.coveredAlong(Line::Column)) bits |= QueensColumnBit;
  if (state.coveredAlong(Line::Rising)) bits |= QueensRisingBit;
  if (state.coveredAlong(Line::Falling)) bits |= QueensFallingBit;
  return bits;
}

}  // namespace

extern "C" {

QUEENS_EXPORT void queens_reset() { TheGame().reset(); }
QUEENS_EXPORT void queens_go() { TheGame().go(); }
QUEENS_EXPORT void queens_choose_mode(int mode) { TheGame().chooseMode(mode == 1 ? Game::Mode::Solve : Game::Mode::Try); }
QUEENS_EXPORT void queens_set_queen_count(int count) { TheGame().setQueenCount(count); }
QUEENS_EXPORT void queens_set_board_side(int side) { TheGame().setBoardSide(side); }
QUEENS_EXPORT void queens_set_pace(int pace) {
  TheGame().setPace(pace == 0 ? Game::Pace::Step : pace == 2 ? Game::Pace::Fast : Game::Pace::Normal);
}

QUEENS_EXPORT int queens_press(int index) {
  Game& game = TheGame();
  if (index < 0 || index >= game.board().squareCount()) return -1;
  const auto move = game.pressSquare(game.board().square(index));
  return move ? static_cast<int>(*move) : -1;
}

QUEENS_EXPORT void queens_run_steps(int steps) {
  if (steps > 0) TheGame().runSteps(steps);
}
QUEENS_EXPORT void queens_run_one_step() { TheGame().runOneStep(); }

QUEENS_EXPORT int queens_side() { return TheGame().board().side(); }
QUEENS_EXPORT int queens_queen_count() { return TheGame().queenCount(); }
QUEENS_EXPORT int queens_mode() { return TheGame().mode() == Game::Mode::Solve ? 1 : 0; }
QUEENS_EXPORT int queens_mode_chosen() { return TheGame().hasModeBeenChosen() ? 1 : 0; }
QUEENS_EXPORT int queens_pace() { return static_cast<int>(TheGame().pace()); }
QUEENS_EXPORT int queens_is_searching() { return TheGame().isSearching() ? 1 : 0; }
QUEENS_EXPORT int queens_helpers() { return TheGame().search().helpers(); }
QUEENS_EXPORT int queens_uses_cut() { return TheGame().usesCut() ? 1 : 0; }
QUEENS_EXPORT int queens_slice_steps() { return CoverSearch::StepsPerSlice; }
QUEENS_EXPORT int queens_message() {
  const Page& page = ThePage();
  if (page.outsideHint && page.outsideHint->saidAt == page.listener.said) return static_cast<int>(page.outsideHint->message);
  return static_cast<int>(page.game.message());
}
QUEENS_EXPORT int queens_messages_said() { return ThePage().listener.said + ThePage().outsideHintsShown; }
QUEENS_EXPORT double queens_steps_taken() { return static_cast<double>(TheGame().search().stepsTaken()); }
QUEENS_EXPORT int queens_fewest_above_chosen() { return TheGame().fewestAboveChosen(); }
QUEENS_EXPORT int queens_fewest_covering() { return FewestCoveringQueens(TheGame().board().side()); }

QUEENS_EXPORT const uint8_t* queens_squares() {
  Page& page = ThePage();
  const Board& board = page.game.board();
  page.squares.resize(static_cast<std::size_t>(board.squareCount()));
  for (int i = 0; i < board.squareCount(); ++i) page.squares[static_cast<std::size_t>(i)] = SquareByte(board.state(board.square(i)));
  return page.squares.data();
}

QUEENS_EXPORT int queens_placed_count() { return TheGame().board().queenCount(); }
QUEENS_EXPORT int queens_placed(int i) {
  const auto queens = TheGame().board().placedQueens();
  return i >= 0 && i < static_cast<int>(queens.size()) ? queens[static_cast<std::size_t>(i)].index() : -1;
}

QUEENS_EXPORT void queens_begin_estimate() {
  Page& page = ThePage();
  if (page.game.search().state() == CoverSearch::State::Paused) page.estimate.begin(page.game.search());
}

QUEENS_EXPORT int queens_probe(int probes) {
  Page& page = ThePage();
  if (page.game.search().state() != CoverSearch::State::Paused) return 0;
  for (int i = 0; i < probes; ++i) page.estimate.probe();
  return page.estimate.probes();
}

QUEENS_EXPORT double queens_steps_left() { return ThePage().estimate.stepsLeft(); }

QUEENS_EXPORT void queens_forecast_clear() { ThePage().forecast.clear(); }
QUEENS_EXPORT void queens_forecast_add(double steps, double seconds, double stepsLeftSample) {
  ThePage().forecast.add(steps, seconds, stepsLeftSample);
}
QUEENS_EXPORT double queens_forecast_share_done() { return ThePage().forecast.shareDone(); }
QUEENS_EXPORT double queens_forecast_seconds_left() { return ThePage().forecast.secondsLeft().value_or(-1); }

QUEENS_EXPORT int queens_undo() { return static_cast<int>(TheGame().undo()); }
QUEENS_EXPORT int queens_redo() { return static_cast<int>(TheGame().redo()); }
QUEENS_EXPORT int queens_step_back() { return static_cast<int>(TheGame().stepBack()); }
QUEENS_EXPORT double queens_steps_ahead() { return static_cast<double>(TheGame().stepsAhead()); }

QUEENS_EXPORT int queens_hint(double mostMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const std::chrono::duration<double, std::milli> most(mostMs);
  ThePage().outsideHint.reset();
  const auto hint = TheGame().hint([&] { return mostMs > 0 && Clock::now() - start > most; });
  return hint ? static_cast<int>(hint->kind) : -1;
}
QUEENS_EXPORT void queens_set_hint_tries(double tries) {
  TheGame().setHintTries(tries < 0 ? std::numeric_limits<long long>::max() : static_cast<long long>(tries));
}
QUEENS_EXPORT int queens_hint_square() {
  const Hint* hint = ShownHint();
  return hint && (hint->kind == Hint::Kind::PutDown || hint->kind == Hint::Kind::TakeUp) ? hint->square.index() : -1;
}
QUEENS_EXPORT int queens_hint_takes_up() {
  const Hint* hint = ShownHint();
  return hint && hint->kind == Hint::Kind::TakeUp ? 1 : 0;
}
QUEENS_EXPORT int queens_hint_fewest() {
  const Page& page = ThePage();
  if (page.outsideHint) return page.outsideHint->hint.fewest;
  const auto& hint = page.game.lastHint();
  return hint ? hint->fewest : 0;
}

QUEENS_EXPORT const char* queens_hint_question() {
  Page& page = ThePage();
  if (page.game.mode() != Game::Mode::Try) return nullptr;
  page.hintAskedAt = page.listener.boardChanges;
  page.text = page.game.positionText();
  return page.text.c_str();
}
QUEENS_EXPORT int queens_hint_question_holds() {
  const Page& page = ThePage();
  return page.hintAskedAt == page.listener.boardChanges && page.game.mode() == Game::Mode::Try ? 1 : 0;
}
QUEENS_EXPORT int queens_show_hint(int kind, int square) {
  Page& page = ThePage();
  const Board& board = page.game.board();
  const bool holds = queens_hint_question_holds() == 1;
  page.hintAskedAt.reset();
  if (!holds || kind < 0 || kind > static_cast<int>(Hint::Kind::Unknown)) return 0;
  OutsideHint shown;
  shown.hint.kind = static_cast<Hint::Kind>(kind);
  shown.hint.fewest = FewestCoveringQueens(board.side());
  shown.boardAt = page.listener.boardChanges;
  // An answer that does not fit the board is none for it.
  const bool onBoard = square >= 0 && square < board.squareCount();
  switch (shown.hint.kind) {
    case Hint::Kind::PutDown:
      if (!onBoard || !board.state(board.square(square)).isFree()) return 0;
      shown.message = Message::HintPutDown;
      break;
    case Hint::Kind::TakeUp:
      if (!onBoard || !board.state(board.square(square)).hasQueen) return 0;
      shown.message = Message::HintTakeUp;
      break;
    case Hint::Kind::Covered:
      if (!board.isCovered()) return 0;
      shown.message = Message::AllCovered;
      break;
    case Hint::Kind::Unknown: shown.message = Message::HintUnknown; break;
  }
  if (onBoard) shown.hint.square = board.square(square);
  shown.saidAt = page.listener.said;
  page.outsideHint = shown;
  ++page.outsideHintsShown;
  return 1;
}

QUEENS_EXPORT const char* queens_position_text() {
  Page& page = ThePage();
  page.text = page.game.positionText();
  return page.text.c_str();
}
QUEENS_EXPORT char* queens_text_room(int bytes) {
  Page& page = ThePage();
  page.text.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  return page.text.data();
}
QUEENS_EXPORT int queens_open_position(int bytes) {
  Page& page = ThePage();
  const std::size_t length = std::min(page.text.size(), static_cast<std::size_t>(bytes > 0 ? bytes : 0));
  return page.game.openPosition(std::string_view(page.text).substr(0, length)) ? 0 : 1;
}
QUEENS_EXPORT int queens_position_error_kind() { return static_cast<int>(TheGame().positionError().kind); }
QUEENS_EXPORT int queens_position_error_side() { return TheGame().positionError().side; }
QUEENS_EXPORT const char* queens_position_error_word(int which) {
  const PositionTextError& error = TheGame().positionError();
  return (which == 0 ? error.first : error.second).c_str();
}

QUEENS_EXPORT double queens_bench_steps(int side, int count, double steps, int helpers) {
  Board board(side);
  CoverSearch search(board);
  search.setHelpers(helpers < 0 ? FirstMatchFinder::DefaultHelpers() : helpers);
  search.setCut(true);
  search.restart(count);
  double taken = 0;
  while (taken < steps) {
    taken += search.runSteps(1000);
    if (search.state() == CoverSearch::State::Exhausted) search.restart(count);
  }
  return taken;
}
}
