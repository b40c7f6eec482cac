// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A small JSON reader, enough for the reports queens-solve writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct JsonValue {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  std::string text;  // a number's digits, a string's characters
  bool truth = false;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  const JsonValue* member(const std::string& name) const;
  std::optional<uint64_t> whole() const;  // a number without sign, point or exponent
};

// The value the whole text holds, or nullopt when it is not JSON.
std::optional<JsonValue> ParseJson(const std::string& text);
