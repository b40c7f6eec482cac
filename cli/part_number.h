// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// "I/K", the I-th of K parts of a search: as --part takes it and as a part
// file names itself, read by one rule.
#pragma once

#include <charconv>
#include <string_view>

// The most parts a search is cut into (--part I/K, K at most this).
inline constexpr int MostParts = 1000000;

// Reads a whole number, digits only, into value.
inline bool ParseWholeNumber(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

// Reads "I/K" with 1 <= I <= K <= MostParts into part and parts.
inline bool ParsePartNumber(std::string_view text, int& part, int& parts) {
  const size_t slash = text.find('/');
  return slash != std::string_view::npos && ParseWholeNumber(text.substr(0, slash), part) &&
         ParseWholeNumber(text.substr(slash + 1), parts) && part >= 1 && part <= parts && parts <= MostParts;
}
