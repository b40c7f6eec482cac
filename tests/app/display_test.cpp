// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window program without a display it can open: one line and status 1,
// not Qt's abort; with the offscreen platform it needs none and opens (it
// says so when asked to, through its start's logging category).
#include <gtest/gtest.h>

#include <QProcess>

namespace {

TEST(Display, WithoutOneTheProgramSaysSoInOneLineAndExitsOne) {
  struct Row {
    const char* name;
    QStringList args;
    std::vector<std::pair<QString, QString>> environment;  // set; DISPLAY and WAYLAND_DISPLAY start unset
    int status;       // -1: the window shown
    QString err;      // all of standard error
  } rows[] = {
      {"no display set", {}, {}, 1, "queens: cannot open a display (DISPLAY is not set)\n"},
      {"X11 asked for, no display set", {}, {{"QT_QPA_PLATFORM", "xcb"}}, 1,
       "queens: cannot open a display (DISPLAY is not set)\n"},
      {"Wayland asked for, none set", {}, {{"QT_QPA_PLATFORM", "wayland"}}, 1,
       "queens: cannot open a display (WAYLAND_DISPLAY is not set)\n"},
      {"a display that does not exist", {}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":987"}}, 1,
       "queens: cannot open display ':987'\n"},
      {"-display names the display", {"-display", ":987"}, {{"QT_QPA_PLATFORM", "xcb"}}, 1,
       "queens: cannot open display ':987'\n"},
      {"-display wins over DISPLAY", {"-display", ":987"}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":988"}}, 1,
       "queens: cannot open display ':987'\n"},
      {"offscreen needs no display", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, -1, {}},
      {"-platform offscreen overrides the environment", {"-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}, -1,
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const auto& [name, value] : row.environment) env.insert(name, value);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("queens.start.debug=true"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUEENS_PATH), row.args);
    ASSERT_TRUE(process.waitForStarted());
    if (row.status == -1) {
      // Until the line that says the window is shown, or the program's end.
      const QByteArray shown = "queens.start: window shown\n";
      process.setReadChannel(QProcess::StandardError);
      QByteArray err;
      while (!err.contains(shown) && process.state() == QProcess::Running && process.waitForReadyRead(25000))
        err += process.readAllStandardError();
      err += process.readAllStandardError();
      process.kill();
      process.waitForFinished();
      EXPECT_EQ(err.toStdString(), shown.toStdString()) << "ended with status " << process.exitCode();
      continue;
    }
    const bool finished = process.waitForFinished(20000);
    if (!finished) {
      process.kill();
      process.waitForFinished();
    }
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    ASSERT_TRUE(finished) << "still running";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not an abort";
    EXPECT_EQ(process.exitCode(), row.status);
    EXPECT_EQ(err.toStdString(), row.err.toStdString());
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
  }
}

// A platform plug-in that Qt does not have is named as the failure, with
// the ones it has, whatever the display.
TEST(Display, APlatformPlugInThatIsNotThereIsNamed) {
  for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("-platform"), QStringLiteral("foo")}}) {
    SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("foo"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUEENS_PATH), args);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not an abort";
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(err.startsWith(QStringLiteral("queens: cannot start: Qt has no platform plug-in 'foo' (it has ")))
        << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("offscreen"))) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
  }
}

// --version and --help answer without a display.
TEST(Display, VersionAndHelpNeedNone) {
  for (const char* option : {"--version", "--help"}) {
    SCOPED_TRACE(option);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUEENS_PATH), {QString::fromLatin1(option)});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    EXPECT_FALSE(process.readAllStandardOutput().isEmpty());
  }
}

}  // namespace
