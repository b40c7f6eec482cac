// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve --help, laid out from the options as CLI11 holds them.
#pragma once

#include <string>

namespace CLI {
class App;
}

// The usage ("Usage:", as help2man knows it), the app's description, one row
// for each of its options in the order they were added, and its footer. A
// row is the option's name and value name (option_text) in a column of 16,
// its description beside it: lines of at most 60 characters, broken where
// the description breaks them. A description may hold further paragraphs,
// after a blank line, each for another form of the option: its first line is
// what follows the option's name in that form ("DIR --list").
std::string SolveHelpText(const CLI::App& app, const std::string& usage);
