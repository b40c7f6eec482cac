// Every text the status line and the question label show, by number.
#pragma once

#include <array>

// Entry k of the table is messageTable[k - 1], 1 <= k <= 13.
inline constexpr std::array<const char*, 13> messageTable = {
    "how many queens are needed to cover a chessboard?",  // 1: the question, at start
    "",                                                    // 2: never shown
    "welcome at the queens puzzle",                        // 3: at start
    "solve puzzle by yourself",                            // 4: try mode selected
    "click GO to solve",                                   // 5: solve mode selected
    "field already covered",                               // 6: click on a covered square
    "",                                                    // 7: clears the line
    "all fields covered",                                  // 8: a click left the board covered
    "puzzle solved. Press GO for more solutions.",         // 9: the search stopped on a covered board
    "solving puzzle...",                                   // 10: before every search slice
    "click RESET first",                                   // 11: GO after an exhausted search
    "no solution",                                         // 12: the search ran out
    "search interrupted",                                  // 13: stopped by reset
};
