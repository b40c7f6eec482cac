// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Recursive descent over the text; strings keep their escapes undone only
// for the simple ones, which is all the reports use.
#include "cli/json_value.h"

#include <cctype>
#include <charconv>

namespace {

// A cursor over text it does not own, so the text must outlive it. A failed read does not move i
// back; Value passes the failure up and the whole parse ends.
struct Reader {
  const std::string& s;
  size_t i = 0;

  void Space() {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  }
  bool Take(char c) {
    Space();
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  // Skips no space itself: Value has already done so. Near the end of the text compare sees a
  // shorter piece, so "tru" is simply unequal.
  bool Word(const char* w, JsonValue& v, JsonValue::Kind kind, bool truth) {
    const std::string word = w;
    if (s.compare(i, word.size(), word) != 0) return false;
    i += word.size();
    v.kind = kind;
    v.truth = truth;
    return true;
  }
  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (i < s.size() && s[i] != '"') {
      // Steps over the backslash, so an escaped quote is added to the string instead of ending it.
      if (s[i] == '\\' && i + 1 < s.size()) ++i;
      out += s[i++];
    }
    return Take('"');
  }
  bool Value(JsonValue& v, int depth) {
    // Bounds the recursion: the outermost value has depth 0, and one at depth 17 is refused.
    if (depth > 16) return false;
    Space();
    if (i >= s.size()) return false;
    const char c = s[i];
    if (c == '{') {
      ++i;
      v.kind = JsonValue::Object;
      // The empty object is taken here because the loop demands a member each time round, which
      // also refuses {"a":1,}.
      if (Take('}')) return true;
      do {
        std::string name;
        JsonValue member;
        if (!String(name) || !Take(':') || !Value(member, depth + 1)) return false;
        v.members.emplace_back(std::move(name), std::move(member));
      } while (Take(','));
      return Take('}');
    }
    if (c == '[') {
      ++i;
      v.kind = JsonValue::Array;
      if (Take(']')) return true;
      do {
        JsonValue item;
        if (!Value(item, depth + 1)) return false;
        v.items.push_back(std::move(item));
      } while (Take(','));
      return Take(']');
    }
    if (c == '"') {
      v.kind = JsonValue::String;
      return String(v.text);
    }
    if (c == 't') return Word("true", v, JsonValue::Bool, true);
    if (c == 'f') return Word("false", v, JsonValue::Bool, false);
    if (c == 'n') return Word("null", v, JsonValue::Null, false);
    const size_t start = i;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || std::string("+-.eE").find(s[i]) != std::string::npos))
      ++i;
    // No number character here, such as the ] in [1,], means no value.
    if (i == start) return false;
    v.kind = JsonValue::Number;
    v.text = s.substr(start, i - start);
    return true;
  }
};

}  // namespace

// With duplicate names the first one wins. The pointer is into members, so changing that vector
// can invalidate it.
const JsonValue* JsonValue::member(const std::string& name) const {
  for (const auto& [key, value] : members)
    if (key == name) return &value;
  return nullptr;
}

std::optional<uint64_t> JsonValue::whole() const {
  uint64_t value = 0;
  if (kind != Number) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12.5" stops at the point, short of the end, and 2^64 sets ec; both give nullopt.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<JsonValue> ParseJson(const std::string& text) {
  Reader r{text};
  JsonValue v;
  if (!r.Value(v, 0)) return std::nullopt;
  r.Space();
  // Only space may follow the value: "{} x" is refused.
  if (r.i != text.size()) return std::nullopt;
  return v;
}
