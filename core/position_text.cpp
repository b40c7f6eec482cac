// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/position_text.h"

#include <algorithm>
#include <optional>

#include "notation/board_geometry.h"
#include "notation/board_notation.h"

namespace {

constexpr std::string_view Times = "\u00d7";
// The most characters of a word the text repeats in a message.
constexpr std::size_t MostQuoted = 12;

std::string SquareNameOf(Square square) {
  return notation::SquareName(square.column(), notation::FlipRow(square.row(), square.side()));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }

// A number of at most three digits (more: none), the whole of digits.
std::optional<int> SmallNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::string Quoted(std::string_view word) {
  if (word.size() <= MostQuoted) return std::string(word);
  // Cut at a character's start, not inside one of UTF-8's.
  std::size_t end = MostQuoted;
  while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
  return std::string(word.substr(0, end)) + "\u2026";
}

// The square a word names on side × side: "c7" or "(3,2)".
std::optional<Square> SquareOfWord(std::string_view word, int side) {
  if (word.size() >= 2 && word[0] >= 'a' && word[0] <= 'z') {
    const int column = word[0] - 'a';
    const std::optional<int> rank = SmallNumber(word.substr(1));
    if (!rank || *rank < 1 || *rank > side || column >= side) return std::nullopt;
    return Square::at(column, notation::FlipRow(*rank - 1, side), side);
  }
  if (word.size() >= 5 && word.front() == '(' && word.back() == ')') {
    const std::string_view inside = word.substr(1, word.size() - 2);
    const std::size_t comma = inside.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> column = SmallNumber(inside.substr(0, comma));
    const std::optional<int> row = SmallNumber(inside.substr(comma + 1));
    if (!column || !row || *column < 1 || *row < 1 || *column > side || *row > side) return std::nullopt;
    return Square::at(*column - 1, *row - 1, side);
  }
  return std::nullopt;
}

// The side of "8×8:" or "8x8:" at the start of line, and the rest after it;
// none when line does not start with a digit.
struct SidePrefix {
  std::string_view written;  // "8×8"
  std::optional<int> side;   // none when written is no side of 1..26
  std::string_view rest;
};
std::optional<SidePrefix> ReadSidePrefix(std::string_view line) {
  if (line.empty() || !IsDigit(line[0])) return std::nullopt;
  const std::size_t colon = line.find(':');
  const std::size_t end = colon == std::string_view::npos ? line.find_first_of(" \t") : colon;
  SidePrefix prefix{line.substr(0, end), std::nullopt, end == std::string_view::npos ? std::string_view{} : line.substr(end + 1)};
  std::string_view written = prefix.written;
  while (!written.empty() && (written.back() == ' ' || written.back() == '\t')) written.remove_suffix(1);
  prefix.written = written;
  std::size_t digits = 0;
  while (digits < written.size() && IsDigit(written[digits])) ++digits;
  const std::string_view across = written.substr(0, digits), after = written.substr(digits);
  std::string_view down;
  if (after.starts_with(Times))
    down = after.substr(Times.size());
  else if (after.starts_with('x') || after.starts_with('X'))
    down = after.substr(1);
  else
    return prefix;
  const std::optional<int> side = SmallNumber(across);
  if (side && down == across && *side >= MinSide && *side <= MaxSide) prefix.side = side;
  return prefix;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string PositionText(const BoardPosition& position) {
  std::string text = std::to_string(position.side);
  text += Times;
  text += std::to_string(position.side);
  text += ':';
  for (Square queen : position.queens) {
    text += ' ';
    text += SquareNameOf(queen);
  }
  return text;
}

std::variant<BoardPosition, PositionTextError> ReadPositionText(std::string_view text, int sideWithout) {
  using Kind = PositionTextError::Kind;
  text = Trimmed(text);
  if (text.find('\n') != std::string_view::npos) return PositionTextError{Kind::SeveralLines, {}, {}, 0};
  if (text.empty()) return PositionTextError{Kind::Empty, {}, {}, 0};
  BoardPosition position;
  position.side = std::clamp(sideWithout, MinSide, MaxSide);
  std::string_view rest = text;
  if (const std::optional<SidePrefix> prefix = ReadSidePrefix(text)) {
    if (!prefix->side) return PositionTextError{Kind::BadSide, Quoted(prefix->written), {}, 0};
    position.side = *prefix->side;
    rest = prefix->rest;
  }
  const int side = position.side;
  while (true) {
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) break;
    std::size_t end = 0;
    // A pair may be written with a space after its comma: "(3, 2)".
    if (rest.front() == '(') {
      const std::size_t close = rest.find(')');
      end = close == std::string_view::npos ? rest.size() : close + 1;
    } else {
      while (end < rest.size() && !IsSpace(rest[end])) ++end;
    }
    std::string word;
    for (char c : rest.substr(0, end))
      if (c != ' ' && c != '\t') word += c;
    rest.remove_prefix(end);
    const std::optional<Square> square = SquareOfWord(word, side);
    if (!square) return PositionTextError{Kind::NotASquare, Quoted(word), {}, side};
    for (Square queen : position.queens) {
      const auto named = [&] { return std::pair{SquareNameOf(queen), SquareNameOf(*square)}; };
      if (queen == *square) return PositionTextError{Kind::NamedTwice, SquareNameOf(queen), {}, side};
      if (const auto shared = notation::SharedLine(queen.column(), queen.row(), square->column(), square->row())) {
        const Kind line = *shared == notation::LineKind::Row      ? Kind::SameRow
                          : *shared == notation::LineKind::Column ? Kind::SameColumn
                                                                  : Kind::SameDiagonal;
        auto [first, second] = named();
        return PositionTextError{line, first, second, side};
      }
    }
    position.queens.push_back(*square);
  }
  return position;
}
