// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A position as one line of text, to copy, paste and open from the command
// line: the side and the queens' chess names, "8×8: a8 c7 e6 b5 d4". Read
// back are that line, the same with "x" for "×", and a covering as
// queens-solve --list prints it (chess names or "(column,row)" pairs, no
// side: the board's own).
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/board_position.h"

// The line for position: "8×8: a8 c7 e6 b5 d4" (an empty board: "8×8:").
std::string PositionText(const BoardPosition& position);

// Why a text is not a position. `first` and `second` are words of the text
// (a square's name as written, cut to a few characters) or squares' names.
struct PositionTextError {
  enum class Kind {
    Empty,          // no side and no squares
    SeveralLines,   // more than one line that is not blank
    BadSide,        // first: the side as written, not 1 to 26
    NotASquare,     // first: the word, not a square of side × side
    NamedTwice,     // first: the square
    SameRow,        // first and second: two queens on one row
    SameColumn,     // ... on one column
    SameDiagonal,   // ... on one diagonal
  };
  Kind kind = Kind::Empty;
  std::string first, second;
  int side = 0;
  friend bool operator==(const PositionTextError&, const PositionTextError&) = default;
};

// The position text names; a text without a side is read on a board of
// sideWithout squares a side (1..26).
std::variant<BoardPosition, PositionTextError> ReadPositionText(std::string_view text, int sideWithout);
