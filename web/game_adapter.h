// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The game as the web page plays it: one Game behind plain C functions of
// numbers, which the page's script calls into the WebAssembly module. The
// page keeps the time itself: it asks for steps and reads what changed.
#pragma once

#include <cstdint>

extern "C" {

// What a square shows, one byte each in reading order (queens_squares()).
enum QueensSquareBits : uint8_t {
  QueensQueenBit = 1,
  QueensRowBit = 2,      // covered along its row: drawn horizontal
  QueensColumnBit = 4,   // drawn vertical
  QueensRisingBit = 8,   // lower left to upper right
  QueensFallingBit = 16, // upper left to lower right
};

// The game's input, as the window forwards it.
void queens_reset();
void queens_go();
// 0 try, 1 solve.
void queens_choose_mode(int mode);
void queens_set_queen_count(int count);
void queens_set_board_side(int side);
// 0 step, 1 normal, 2 fast.
void queens_set_pace(int pace);
// A press on the square at index (reading order): -1 nothing (solve mode),
// 0 refused (covered), 1 a queen put down, 2 one taken up.
int queens_press(int index);
// Exactly `steps` steps of the running search, when one runs.
void queens_run_steps(int steps);
// The window's one-step key.
void queens_run_one_step();

// What the game shows.
int queens_side();
int queens_queen_count();
int queens_mode();
int queens_mode_chosen();
int queens_pace();
int queens_is_searching();
// The threads beside the page's that the cut's scans use (0 without threads).
int queens_helpers();
// The search is the cut one (not the plain one of 8 x 8 at the normal pace).
int queens_uses_cut();
// The steps of a whole slice at the normal pace.
int queens_slice_steps();
// The Message said last, and how many messages were said since the start
// (a message said again is news to a reader too).
int queens_message();
int queens_messages_said();
double queens_steps_taken();
int queens_fewest_above_chosen();
// The fewest queens that cover the board (FewestCoveringQueens).
int queens_fewest_covering();
// The squares' bytes (QueensSquareBits), side × side of them, filled anew.
const uint8_t* queens_squares();
// The queens in the order they were put down, as square indexes.
int queens_placed_count();
int queens_placed(int i);
// The estimate of the steps still ahead of a paused search: a round of
// random probes begun from where it stands, `probes` more of them taken (the
// round's count returned; 0 when no search is paused), and their mean.
void queens_begin_estimate();
int queens_probe(int probes);
double queens_steps_left();
// What the player is told of the whole search (SearchForecast): forgotten,
// one more look (steps, seconds searched, a sample of the steps left), the
// share done, and the seconds left (-1 until the estimate holds steady).
void queens_forecast_clear();
void queens_forecast_add(double steps, double seconds, double stepsLeftSample);
double queens_forecast_share_done();
double queens_forecast_seconds_left();

// What the player's tools did (Game::Outcome): 0 done, 1 nothing to do
// (and the game said so), 2 refused while a search runs.
int queens_undo();
int queens_redo();
int queens_step_back();
// Steps gone back over that the one-step key plays again.
double queens_steps_ahead();
// The hint (Game::hint) in try mode, giving up after `mostMs` milliseconds
// (0: only the tries bound it): -1 none (solve mode), else its kind, 0 a
// queen to put down, 1 one to take up, 2 the board covered, 3 not known.
int queens_hint(double mostMs);
// The most squares a hint tries (-1: no bound but the time).
void queens_set_hint_tries(double tries);
// The square the hint marks until the board changes (-1: none), whether it
// is a queen to take up, and the fewest queens the hint aims at.
int queens_hint_square();
int queens_hint_takes_up();
int queens_hint_fewest();
// The hint asked of another instance of the game (the page's worker, which
// opens the text, asks queens_hint and answers its kind and square): the
// board as a position text, UTF-8 ended by a zero byte and valid until the
// next call (null in solve mode, where no hint is given).
const char* queens_hint_question();
// The board has not changed, nor the mode, since the question was asked.
int queens_hint_question_holds();
// Shows the answer (the kind and square as queens_hint and
// queens_hint_square give them) as the game shows its own hint: said, and
// its square marked until the board changes. 1 shown; 0 dropped, when the
// question no longer holds or the answer does not fit the board. Each
// question is answered once.
int queens_show_hint(int kind, int square);
// The board as one line of text, "8×8: a8 c7 e6 b5 d4", UTF-8 and ended by
// a zero byte, valid until the next call.
const char* queens_position_text();
// Room for a text of `bytes` bytes of UTF-8 that the page writes in, for
// queens_open_position(), valid until the next call.
char* queens_text_room(int bytes);
// Opens the position the text in the room names (its first `bytes` bytes):
// 1 opened, 0 no position (the game says why: queens_position_error_*).
int queens_open_position(int bytes);
// Why the last text opened was no position (PositionTextError): its kind
// in the order of PositionTextError::Kind, the side it was read on, and its
// first (0) or second (1) word, UTF-8 ended by a zero byte.
int queens_position_error_kind();
int queens_position_error_side();
const char* queens_position_error_word(int which);

// For the benchmark: a fresh cut search with `count` queens on side × side,
// run `steps` steps (from the start again whenever it runs out) with
// `helpers` threads beside the caller's (-1: as many as the core starts on
// the machine); the steps taken.
double queens_bench_steps(int side, int count, double steps, int helpers);
}
