// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The game behind the window: the board, GO's step-by-step search, the two
// modes, the chosen number of queens and the status message, and the rules
// by which the user's actions change them. A window forwards its input here
// and shows what the game says; tests and the fuzzer play it headless.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/board.h"
#include "core/board_history.h"
#include "core/cover_search.h"
#include "core/hint_finder.h"
#include "core/message.h"
#include "core/position_text.h"
#include "core/search_rewind.h"

class Game {
 public:
  enum class Mode : uint8_t { Try, Solve };
  // How fast GO's search runs, as chosen in the window. The game keeps no
  // time: whoever drives it plays the steps (see the window's pacer). The
  // pace decides one rule here: which search GO runs (usesCut()).
  enum class Pace : uint8_t { Step, Normal, Fast };

  // What a window follows. Each call comes at the moment the game changes,
  // in the middle of a command: a listener notes what changed and acts on it
  // once the command has returned, never calling the game back from here.
  class Listener {
   public:
    virtual ~Listener() = default;
    // The mode changed (its message follows).
    virtual void modeChanged() = 0;
    // The status line says message, even when it said the same just before.
    virtual void messageSaid(Message message) = 0;
    // The board was emptied: every square is to be drawn again.
    virtual void boardCleared() = 0;
    // A search began; runSteps() is to be called, a few steps a turn, while isSearching().
    virtual void searchStarted() = 0;
    // The running search ended; the board stands as it left it.
    virtual void searchStopped() = 0;
    // The board got another side; boardCleared() follows.
    virtual void boardResized() {}
  };

  // The start: try mode, an empty board, a fresh search for one queen, the welcome.
  Game();

  // Changes from now on are told to listener (nullptr: to no one).
  void setListener(Listener* listener) { listener_ = listener; }
  // Every square the board changes is handed to painter (nullptr: draw nothing).
  void setPainter(SquarePainter* painter) { board_.setPainter(painter); }

  // A press on square: in try mode puts a queen down or takes one up, or is
  // refused on a covered square; nothing (nullopt) in solve mode. A change
  // ends a running search, keeping the press's own message.
  std::optional<HandMove> pressSquare(Square square);
  // Chooses mode. Choosing the mode already chosen says its message again.
  void chooseMode(Mode mode);
  // The number of queens a fresh search uses, clamped to 1..side; read on reset and on a fresh GO.
  void setQueenCount(int count);
  // Gives the board side × side squares (side clamped to 1..26) and then
  // acts as reset: a running search stops, the board is empty, and the
  // number of queens is clamped to 1..side. Choosing the side the board has
  // changes nothing.
  void setBoardSide(int side);
  // Starts the search, or goes on to the next solution; asks for a reset
  // after the search ran out; ignored while a search runs.
  void go();
  // Empties the board and readies a fresh search with the number of queens;
  // a running search stops ("search interrupted"), else the line blanks.
  void reset();
  // Plays up to `steps` steps of the running search as one slice and says
  // how it ended, if it did; nothing when no search runs.
  void runSteps(int steps) {
    const CommandScope command(*this);
    if (searching_) playSteps(steps);
  }
  // Ends a running search where it stands, saying nothing (the window closes).
  void stopSearch();
  // Sets the pace; a running search goes on at it from its next slice.
  void setPace(Pace pace) { pace_ = pace; }
  // Runs exactly one step of GO's search in solve mode, at the step pace
  // while a search runs there, or while none runs (the search then stays
  // where the step left it, for GO or the next step to go on). Says what GO
  // says when the step starts a search, finds a covering or runs out.
  void runOneStep();

  // What undo, redo and a step back did: changed the board, found nothing
  // to do (and said so), or were refused while a search runs (the window
  // says that, as it does for GO).
  enum class Outcome : uint8_t { Done, NothingToDo, Refused };
  // The board as it was before the player's last change (a queen down or
  // up, a reset, a new side, a position opened, the board a fresh GO
  // cleared), or after it again. Refused while a search runs.
  Outcome undo();
  Outcome redo();
  // The squares tried for a hint at most; past them the hint says it is not known.
  static constexpr long long HintTries = 150'000;
  // Another most (random play, whose boards must stay quick).
  void setHintTries(long long tries) { hintTries_ = tries; }
  // In try mode: finds the hint (FindHint) for the board, says it, and marks
  // its square (hintSquare()) until the board changes; nothing in solve mode.
  // giveUp, when set, is asked between tries whether the time allowed is up.
  std::optional<Hint> hint(const std::function<bool()>& giveUp = {});
  // The square the last hint marks, until the board changes.
  std::optional<Square> hintSquare() const;
  const std::optional<Hint>& lastHint() const { return hint_; }
  // Sets the board to the position text names (ReadPositionText; without a
  // side, on the board's), as one change of the history: a running search
  // ends. A text that is no position changes nothing and says why.
  std::optional<PositionTextError> openPosition(std::string_view text);
  // The board as one line (PositionText).
  std::string positionText() const { return PositionText(PositionOf(board_)); }
  // Why the last text opened was no position.
  const PositionTextError& positionError() const { return positionError_; }
  // In solve mode, while the search is not running or runs at the step pace:
  // takes the search one step back (a running one stops there). runOneStep()
  // goes forward again through the same steps.
  Outcome stepBack();
  // Steps gone back over that runOneStep() plays again.
  long long stepsAhead() const { return rewind_.stepsAhead(search_); }

  // The board as the user sees it.
  const Board& board() const { return board_; }
  // GO's search: its state and the number of queens it was started with.
  const CoverSearch& search() const { return search_; }
  // The mode chosen: try at the start.
  Mode mode() const { return mode_; }
  // A search runs: the window plays its steps a few at a time, once a turn of its event loop.
  bool isSearching() const { return searching_; }
  // GO is offered (its button enabled) in solve mode only.
  bool isGoEnabled() const { return mode_ == Mode::Solve; }
  // What the status line says now.
  Message message() const { return message_; }
  // A mode was chosen at least once: until then both mode captions are drawn alike.
  bool hasModeBeenChosen() const { return modeChosen_; }
  // The number of queens the next fresh search will use.
  int queenCount() const { return queenCount_; }
  Pace pace() const { return pace_; }
  // GO's search is the plain one on 8 × 8 at the normal pace, whose steps
  // and slices are the classic puzzle's own; everywhere else it is the cut
  // search, which meets the same coverings in the same order.
  bool usesCut() const { return !(board_.side() == ClassicSide && pace_ == Pace::Normal); }
  // The fewest queens that cover the board, when it is known and more than
  // the number chosen (the search will run out); 0 otherwise.
  int fewestAboveChosen() const;
  // Commands given from inside a listener call, since the game began: a
  // listener that calls back re-enters a command half done. Always 0 in a
  // sound window; tests watch it.
  int reentrantCommands() const { return reentrantCommands_; }

 private:
  // Marks the span of a public command, and counts one begun inside a listener call.
  class CommandScope {
   public:
    explicit CommandScope(Game& game) : game_(game) {
      if (game_.listenerCalls_ > 0) ++game_.reentrantCommands_;
    }

   private:
    Game& game_;
  };
  // The listener, when there is one, told through call: counted, so that a command it gives is seen.
  template <class Call>
  void tell(Call call) {
    if (listener_ == nullptr) return;
    ++listenerCalls_;
    call(*listener_);
    --listenerCalls_;
  }

  void say(Message message);
  void clearBoard();
  // The history holds the board as it stands (a search may have changed it).
  void noteBoard();
  // The player changed the board: a step of the history, no hint shown.
  void boardChanged();
  // The board and search set to position, with a fresh search (draws it all again).
  void setPosition(const BoardPosition& position);
  // What the search's state says after steps taken outside a slice.
  void sayWhereTheSearchStands();
  // Stops a search that found a covering or ran out, saying so; false when it goes on.
  bool stopIfTheSearchEnded();
  // The search's next slice of `steps`, and what its end says.
  void playSteps(int steps);

  Board board_;
  CoverSearch search_{board_};
  Listener* listener_ = nullptr;
  Mode mode_ = Mode::Try;
  Message message_ = Message::Welcome;
  int queenCount_ = 1;
  bool searching_ = false;
  bool modeChosen_ = false;
  Pace pace_ = Pace::Normal;
  int listenerCalls_ = 0;  // under way, nested
  int reentrantCommands_ = 0;
  BoardHistory history_;
  SearchRewind rewind_;
  std::optional<Hint> hint_;
  long long hintTries_ = HintTries;
  PositionTextError positionError_;
};
