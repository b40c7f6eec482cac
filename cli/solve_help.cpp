// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "cli/solve_help.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <vector>

namespace {

constexpr size_t OptionColumn = 16;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One form of an option and its lines; a form too wide for the column on a
// line of its own.
std::string Row(const std::string& form, const std::vector<std::string>& lines, size_t first) {
  const std::string indent(2 + OptionColumn, ' ');
  std::string text = "  " + form;
  if (form.size() < OptionColumn && first < lines.size()) {
    text += std::string(OptionColumn - form.size(), ' ') + lines[first] + "\n";
    ++first;
  } else {
    text += "\n";
  }
  for (size_t i = first; i < lines.size(); ++i) text += indent + lines[i] + "\n";
  return text;
}

}  // namespace

std::string SolveHelpText(const CLI::App& app, const std::string& usage) {
  std::string list;
  for (const CLI::Option* option : app.get_options()) {
    if (!option->nonpositional()) continue;  // the stray words --sum takes as files
    const std::string name = option->get_name();
    std::vector<std::vector<std::string>> paragraphs(1);
    for (const std::string& line : LinesOf(option->get_description())) {
      if (line.empty())
        paragraphs.emplace_back();
      else
        paragraphs.back().push_back(line);
    }
    const std::string& value = option->get_option_text();
    list += Row(value.empty() ? name : name + " " + value, paragraphs[0], 0);
    for (size_t p = 1; p < paragraphs.size(); ++p)
      if (!paragraphs[p].empty()) list += Row(name + " " + paragraphs[p][0], paragraphs[p], 1);
  }
  // "Usage:" as help2man knows it, so that the manual page does not repeat it.
  return "U" + usage.substr(1) + "\n" + app.get_description() + "\n" + list + "\n" + app.get_footer();
}
