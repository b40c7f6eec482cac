// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes read as a position's text. The first byte
// gives the side a text without one is read on (1 to 26); the rest is the
// text. What must hold: a text read is a position of independent queens on
// its board, its line reads back as the same position, and a refusal names
// words of at most a few characters; the game shown the text changes only
// when it is a position.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/game.h"
#include "core/position_text.h"

namespace {

void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "position text: %s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int sideWithout = data[0] % MaxSide + 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto read = ReadPositionText(text, sideWithout);
  if (const auto* error = std::get_if<PositionTextError>(&read)) {
    // A word is repeated cut to twelve bytes and an ellipsis.
    if (error->first.size() > 15 || error->second.size() > 15) Fail("a refusal repeats a long word", text);
  } else {
    const auto& position = std::get<BoardPosition>(read);
    if (position.side < MinSide || position.side > MaxSide) Fail("a side off the range", text);
    Board board(position.side);
    for (Square queen : position.queens) {
      if (queen.side() != position.side || queen.index() < 0 || queen.index() >= board.squareCount())
        Fail("a square off the board", text);
      if (!board.state(queen).isFree()) Fail("two queens on one line", text);
      board.placeQueen(queen);
    }
    const auto again = ReadPositionText(PositionText(position), sideWithout);
    if (!std::holds_alternative<BoardPosition>(again) || std::get<BoardPosition>(again) != position)
      Fail("the line written does not read back", text);
  }
  Game game;
  game.setBoardSide(sideWithout);
  game.pressSquare(game.board().square(0));
  const std::string before = game.positionText();
  const bool refused = game.openPosition(text).has_value();
  if (refused != std::holds_alternative<PositionTextError>(read)) Fail("the game and the reader disagree", text);
  if (refused && game.positionText() != before) Fail("a refused text changed the board", text);
  if (!refused && game.positionText() != PositionText(std::get<BoardPosition>(read))) Fail("the game shows another position", text);
  return 0;
}
