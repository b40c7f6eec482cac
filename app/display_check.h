// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Whether the window can reach a display. Started with no display, or with
// one it cannot open, the program says so in one line and exits with status
// 1, rather than Qt aborting with its advice to reinstall the application.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

class QProcessEnvironment;

// The line to print when Qt would start a platform that needs a display
// (X11 or Wayland: the platform named by -platform in arguments, else by
// QT_QPA_PLATFORM, else the default) and neither the environment nor
// -display in arguments names one.
// Nothing when a display is named or the platform needs none (offscreen).
std::optional<QString> MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment);

// The line to print when Qt could not start its platform: the plug-in it was
// asked for does not exist (Qt said so in one of its earlier messages), or
// else the display named by -display in arguments or by the environment
// cannot be opened. fatal is Qt's fatal message, which lists the plug-ins
// there are.
QString StartFailure(const QStringList& arguments, const QProcessEnvironment& environment,
                     const QStringList& earlierMessages, const QString& fatal);

// While it lives (around the construction of the application object), a
// fatal message from Qt, which is how its platform reports a display it
// cannot open or a plug-in it cannot find, prints StartFailure() and ends
// the program with status 1.
// Qt's other messages in that time are held back and passed on afterwards,
// so that a failed start prints nothing but the one line.
class DisplayFailureGuard {
 public:
  explicit DisplayFailureGuard(QStringList arguments);
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

 private:
  struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
  };
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  QStringList arguments_;
  QtMessageHandler previous_;
  std::vector<HeldMessage> held_;
};
