// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <variant>

#include "app/position_words.h"
#include "core/position_text.h"
#include "core/square.h"

namespace {

const QString kProgram = QStringLiteral("queens");

// Options that Qt's application object reads itself (-platform offscreen,
// -style fusion, ...). They are let through to it, unlisted in --help.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display", "geometry"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The option as the user typed it (-size, --size, but not its =value), for
// an option name the parser did not know.
QString TypedOption(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    const QString option = argument.section(QLatin1Char('='), 0, 0);
    qsizetype dashes = 0;
    while (dashes < option.size() && option[dashes] == QLatin1Char('-')) ++dashes;
    if (dashes > 0 && option.mid(dashes) == name) return option;
  }
  return QStringLiteral("--") + name;
}

// Flushes out; a write that failed (a full disk, a closed pipe) is said on err,
// and the exit status is 1 rather than 0.
int FlushedStatus(QTextStream& out, QTextStream& err) {
  errno = 0;
  out.flush();
  if (out.status() == QTextStream::Ok) return 0;
  const int error = errno;
  err << kProgram << ": cannot write output" << (error != 0 ? ": " : "") << (error != 0 ? std::strerror(error) : "")
      << '\n';
  err.flush();
  return 1;
}

// The parser's message in the programs' style: lower case, no full stop.
QString PlainMessage(QString message) {
  if (message.endsWith(QLatin1Char('.'))) message.chop(1);
  if (!message.isEmpty()) message[0] = message[0].toLower();
  return message;
}

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                                     WindowOptions* options) {
  QCommandLineParser parser;
  // Qt's own options come with one dash (-platform), so one dash starts a long name too.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "How many queens are needed to cover a chessboard? Opens the puzzle's window, in which you put\n"
      "queens down by hand or watch a backtracking search cover the board."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version number and exit."));
  const QCommandLineOption size(
      QStringLiteral("size"),
      QStringLiteral("Start with an N x N board, N from %1 to %2 (for this run; without it, the size last chosen in "
                     "the window, at first 8). Try 5 with three queens, or 11 with five.")
          .arg(MinSide)
          .arg(MaxSide),
      QStringLiteral("N"));
  const QCommandLineOption position(
      QStringLiteral("position"),
      QStringLiteral("Open a position: the board's side and its queens, as the window copies them (\"5x5: a1 d2 c4\"), "
                     "or a covering as queens-solve --list prints it (on the board --size gives)."),
      QStringLiteral("TEXT"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(size);
  parser.addOption(position);
  AddQtOptions(parser);

  const bool understood = parser.parse(arguments);
  if (parser.isSet(help)) {  // --help wins, as is usual, even beside a mistake
    // The usage line names the program, not the path it was started by.
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: %1 [options]").arg(kProgram));
    out << text;
    return FlushedStatus(out, err);
  }
  QString error;
  if (!understood && !parser.unknownOptionNames().isEmpty())
    error = QStringLiteral("unknown option '%1'").arg(TypedOption(arguments, parser.unknownOptionNames().constFirst()));
  else if (!understood)
    error = PlainMessage(parser.errorText());
  else if (!parser.positionalArguments().isEmpty())
    error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
  if (!error.isEmpty()) {
    err << kProgram << ": " << error << "\nTry '" << kProgram << " --help' for more information.\n";
    err.flush();
    return 2;
  }
  if (parser.values(size).size() > 1) {
    err << kProgram << ": --size is given more than once; give it once\n";
    err.flush();
    return 2;
  }
  if (parser.isSet(size)) {
    const QString value = parser.value(size);
    bool ok = false;
    const int side = value.toInt(&ok);
    // Digits only: no sign, no spaces.
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !digits || side < MinSide || side > MaxSide) {
      err << kProgram << ": invalid board size '" << value << "' (expected " << MinSide << " to " << MaxSide << ")\n";
      err.flush();
      return 2;
    }
    if (options != nullptr) options->boardSide = side;
  }
  if (parser.isSet(position)) {
    // Read here on the board --size gives (or the largest, where it names
    // none): a text that names no position on any board is refused at once.
    const QString text = parser.value(position);
    const auto read = ReadPositionText(text.toStdString(), options != nullptr && options->boardSide ? *options->boardSide : MaxSide);
    if (const auto* bad = std::get_if<PositionTextError>(&read)) {
      err << kProgram << ": invalid position '" << text << "': " << PositionErrorText(*bad) << '\n';
      err.flush();
      return 2;
    }
    if (options != nullptr) options->position = text;
  }
  if (parser.isSet(version)) {
    out << kProgram << ' ' << QStringLiteral(QUEENS_VERSION) << '\n';
    return FlushedStatus(out, err);
  }
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv, WindowOptions* options) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QTextStream out(stdout);
  QTextStream err(stderr);
  return AnswerCommandLine(arguments, out, err, options);
}
