// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens --help, --version and mistaken options: answered on the terminal,
// with the conventional exit statuses, before any window or display is needed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTextStream>

#include "app/command_line.h"

namespace {

struct Outcome {
  int status;
  QString out, err;
};

// The built program, on a machine without a display: anything that tried to
// open the window would fail rather than answer.
Outcome RunQueens(const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(QUEENS_PATH), args);
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "no answer from queens " << args.join(QLatin1Char(' ')).toStdString();
    return {-1, {}, {}};
  }
  if (process.exitStatus() != QProcess::NormalExit) return {-1, {}, QString::fromLocal8Bit(process.readAllStandardError())};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndMistakesAreRefused) {
  const QString help = QStringLiteral("Usage: queens [options]\n");
  const QString version = QStringLiteral("queens " QUEENS_VERSION "\n");
  struct Row {
    QStringList args;
    int status;
    QString outStart;    // what standard output starts with
    QString errContains;  // empty: nothing on standard error
    bool errExactly = false;  // standard error is errContains and nothing else
  } rows[] = {
      {{"--help"}, 0, help, {}},
      {{"-h"}, 0, help, {}},
      {{"--version"}, 0, version, {}},
      {{"-v"}, 0, version, {}},
      {{"--help", "--bogus"}, 0, help, {}},  // --help wins
      {{"--version", "--help"}, 0, help, {}},
      {{"--bogus"}, 2, {}, "queens: unknown option '--bogus'\nTry 'queens --help' for more information.\n"},
      {{"--version", "--bogus"}, 2, {}, "queens: unknown option '--bogus'\n"},
      {{"--sise", "8"}, 2, {}, "queens: unknown option '--sise'\n"},
      {{"--size"}, 2, {}, "queens: missing value after '--size'\n"},
      {{"--size", "8", "--version"}, 0, version, {}},
      {{"--size", "x", "--help"}, 0, help, {}},
      // A bad board size: one line, before any window.
      {{"--size", "x"}, 2, {}, "queens: invalid board size 'x' (expected 1 to 26)\n", true},
      {{"--size", "0"}, 2, {}, "queens: invalid board size '0' (expected 1 to 26)\n", true},
      {{"--size", "27"}, 2, {}, "queens: invalid board size '27' (expected 1 to 26)\n", true},
      {{"--size", "-3"}, 2, {}, "queens: invalid board size '-3' (expected 1 to 26)\n", true},
      {{"--size", ""}, 2, {}, "queens: invalid board size '' (expected 1 to 26)\n", true},
      {{"--size=+8"}, 2, {}, "queens: invalid board size '+8' (expected 1 to 26)\n", true},
      {{"--size= 8"}, 2, {}, "queens: invalid board size ' 8' (expected 1 to 26)\n", true},
      {{"-size", "100"}, 2, {}, "queens: invalid board size '100' (expected 1 to 26)\n", true},
      {{"-x"}, 2, {}, "queens: unknown option '-x'\n"},
      {{"board.txt"}, 2, {}, "queens: unexpected argument 'board.txt'\n"},
      {{"--platform"}, 2, {}, "queens: missing value after '--platform'\n"},
      // Once, as queens-solve takes its options; --help still wins.
      {{"--size", "5", "--size", "6"}, 2, {}, "queens: --size is given more than once; give it once\n", true},
      {{"--size=5", "-size", "5"}, 2, {}, "queens: --size is given more than once; give it once\n", true},
      {{"--size", "5", "--size", "6", "--help"}, 0, help, {}},
      // Qt's own options, as Qt programs take them.
      {{"-display", ":0", "--version"}, 0, version, {}},
      {{"-platform", "offscreen", "-display", ":0", "--version"}, 0, version, {}},
      // A text that is no position: one line, before any window.
      {{"--position", "8x8: b5 d7"}, 2, {}, "queens: invalid position '8x8: b5 d7': b5 and d7 are on one diagonal\n", true},
      {{"--size", "8", "--position", "z9"}, 2, {}, "queens: invalid position 'z9': 'z9' is not a square of 8 × 8\n", true},
      {{"--position", "30x30: a1"}, 2, {}, "queens: invalid position '30x30: a1': '30x30' is not a board from 1 × 1 to 26 × 26\n", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
    const Outcome run = RunQueens(row.args);
    EXPECT_EQ(run.status, row.status) << run.err.toStdString();
    if (row.outStart.isEmpty())
      EXPECT_EQ(run.out, QString());
    else
      EXPECT_TRUE(run.out.startsWith(row.outStart)) << run.out.toStdString();
    if (row.errContains.isEmpty())
      EXPECT_EQ(run.err, QString());
    else if (row.errExactly)
      EXPECT_EQ(run.err, row.errContains);
    else
      EXPECT_TRUE(run.err.contains(row.errContains)) << run.err.toStdString();
  }
}

// An answer that cannot be written is a failure, not a success: a full disk.
TEST(CommandLine, HelpAndVersionThatCannotBeWrittenFail) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(QUEENS_PATH), {QString::fromLatin1(option)});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()),
              QStringLiteral("queens: cannot write output: No space left on device\n"));
  }
}

TEST(CommandLine, AGoodSizeOpensTheWindowWithThatBoard) {
  const struct {
    QStringList args;
    std::optional<int> side;
  } rows[] = {
      {{}, std::nullopt},
      {{"--size", "1"}, 1},
      {{"--size", "11"}, 11},
      {{"--size=26"}, 26},
      {{"-size", "05"}, 5},
  };
  for (const auto& row : rows) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    WindowOptions options;
    EXPECT_EQ(AnswerCommandLine(QStringList{QStringLiteral("queens")} + row.args, outStream, errStream, &options),
              std::nullopt)
        << row.args.join(QLatin1Char(' ')).toStdString() << ": " << err.toStdString();
    EXPECT_EQ(options.boardSide, row.side) << row.args.join(QLatin1Char(' ')).toStdString();
  }
}

TEST(CommandLine, AGoodPositionIsKeptForTheWindowToOpen) {
  const struct {
    QStringList args;
    std::optional<QString> position;
  } rows[] = {
      {{}, std::nullopt},
      {{"--position", "8×8: a8 c7 e6 b5 d4"}, QStringLiteral("8×8: a8 c7 e6 b5 d4")},
      {{"--size", "5", "--position=a1 d2 c4"}, QStringLiteral("a1 d2 c4")},
      {{"--position", "z26"}, QStringLiteral("z26")},  // a square of some board: the window's side decides
  };
  for (const auto& row : rows) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    WindowOptions options;
    EXPECT_EQ(AnswerCommandLine(QStringList{QStringLiteral("queens")} + row.args, outStream, errStream, &options),
              std::nullopt)
        << row.args.join(QLatin1Char(' ')).toStdString() << ": " << err.toStdString();
    EXPECT_EQ(options.position, row.position) << row.args.join(QLatin1Char(' ')).toStdString();
  }
}

TEST(CommandLine, TheHelpNamesEveryOptionAndNoneOfQtsOwn) {
  const Outcome run = RunQueens({QStringLiteral("--help")});
  for (const char* option : {"-h, --help", "-v, --version", "--size <N>", "--position <TEXT>", "cover a chessboard"})
    EXPECT_TRUE(run.out.contains(QLatin1String(option))) << option << "\n" << run.out.toStdString();
  for (const char* hidden : {"platform", "style", "reverse", "help-all"})
    EXPECT_FALSE(run.out.contains(QLatin1String(hidden))) << hidden;
}

TEST(CommandLine, TheWindowOpensWithNoOptionsOrWithQtsOwn) {
  const QStringList rows[] = {
      {},
      {"-platform", "offscreen"},
      {"--platform", "offscreen", "-style", "fusion", "-reverse"},
      {"-qwindowgeometry", "600x700+0+0"},
  };
  for (const QStringList& args : rows) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EXPECT_EQ(AnswerCommandLine(QStringList{QStringLiteral("/usr/bin/queens")} + args, outStream, errStream), std::nullopt)
        << args.join(QLatin1Char(' ')).toStdString() << ": " << err.toStdString();
    EXPECT_EQ(out + err, QString());
  }
}

}  // namespace
