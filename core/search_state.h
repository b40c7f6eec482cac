// Where the search stands between two slices.
#pragma once

#include <cstdint>

enum SearchState : uint8_t {
  stFresh = 0,      // no search has run since the board was cleared
  stSolved = 1,     // the last slice stopped on a covered board
  stExhausted = 2,  // every placement was tried; the board is empty again
  stPaused = 3,     // the last slice used up its steps; it goes on at savedPos
};
