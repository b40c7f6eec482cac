// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// One covering with the fewest queens for each side where the hint could
// not find one from an empty board in time: the first covering GO's cut
// search meets on that board. With its rotations and reflections it answers
// a hint at once wherever the queens down are some of its queens.
#pragma once

#include <optional>
#include <string_view>

// The covering of side × side as a position's text, or none.
inline std::optional<std::string_view> KnownCovering(int side) {
  switch (side) {
    case 16: return "16×16: a16 c15 j11 n10 k9 h8 l7 i6 b1";
    case 17: return "17×17: c17 k15 a13 m11 i9 e7 q5 g3 o1";
    case 18: return "18×18: a18 i16 m14 q12 l11 g10 c8 o6 k4 e2";
    case 19: return "19×19: a19 c18 e17 l16 s15 d14 n9 b8 j7 m6 k5";
    case 20: return "20×20: a20 d19 m18 s16 k14 c12 q10 i8 e6 o4 g2";
    default: return std::nullopt;
  }
}
