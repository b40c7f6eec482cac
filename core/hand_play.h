// A queen put down or taken up by hand, as a click on the board does it.
#pragma once

#include "core/puzzle.h"

enum class HandPlay : uint8_t {
  Refused,  // another queen covers the square: nothing changed
  Placed,
  Removed,
};

// Takes up the queen on (col, row), or puts one down on a free square; a
// square that another queen covers is refused. A change ends any search in
// progress (searchState becomes stFresh), since the search's stack no longer
// matches the board. Off the board: Refused.
HandPlay PlayByHand(Puzzle& puzzle, uint8_t col, uint8_t row);
