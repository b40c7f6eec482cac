// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/display_check.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cstdio>
#include <utility>
#include <unistd.h>

namespace {

// Works out from the arguments and the environment whether a display is named, and turns a fatal
// Qt message at start-up into one line and exit status 1. MissingDisplay needs no application
// object, so it can run before one is built; DisplayFailureGuard covers the construction itself.
// The message handler is static and finds its guard through activeGuard, which holds one pointer,
// so two guards must not live at once.
DisplayFailureGuard* activeGuard = nullptr;

// The value of Qt's own option name (-name VALUE or --name VALUE, as Qt reads
// its options), or nothing.
std::optional<QString> QtOption(const QStringList& arguments, const char* name) {
  const QString one = QLatin1Char('-') + QLatin1String(name), two = QLatin1Char('-') + one;
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
    if (arguments[i] == one || arguments[i] == two) return arguments[i + 1];
  return std::nullopt;
}

// The platform plugins Qt is asked to try, in order ("wayland;xcb" names two).
QStringList RequestedPlatforms(const QStringList& arguments, const QProcessEnvironment& environment) {
  const QString platforms =
      QtOption(arguments, "platform").value_or(environment.value(QStringLiteral("QT_QPA_PLATFORM")));
  return platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The X11 display of -display, else of DISPLAY.
QString X11Display(const QStringList& arguments, const QProcessEnvironment& environment) {
  return QtOption(arguments, "display").value_or(environment.value(QStringLiteral("DISPLAY")));
}

}  // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
  QStringList platforms = RequestedPlatforms(arguments, environment);
  if (platforms.isEmpty()) platforms = {QStringLiteral("xcb"), QStringLiteral("wayland")};  // on a desktop, one of these
  const bool x11 = !X11Display(arguments, environment).isEmpty();
  const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  QString needed;
  for (const QString& platform : platforms) {
    // A plugin's options follow a colon: xcb:nograb.
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    if (name == QLatin1String("xcb")) {
      if (x11) return std::nullopt;
      if (needed.isEmpty()) needed = QStringLiteral("DISPLAY");
    } else if (name.startsWith(QLatin1String("wayland"))) {
      if (wayland) return std::nullopt;
      if (needed.isEmpty()) needed = QStringLiteral("WAYLAND_DISPLAY");
    } else {
      return std::nullopt;  // offscreen, a framebuffer, VNC: no display to name
    }
  }
  return QStringLiteral("queens: cannot open a display (%1 is not set)").arg(needed);
}

QString StartFailure(const QStringList& arguments, const QProcessEnvironment& environment,
                     const QStringList& earlierMessages, const QString& fatal) {
  // Qt's words: 'Could not find the Qt platform plugin "foo" in ""', and in
  // the fatal message 'Available platform plugins are: eglfs, ..., xcb.'
  static const QRegularExpression missing(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
  static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\n]*[^.\n])"));
  for (const QString& message : earlierMessages) {
    const QRegularExpressionMatch plugin = missing.match(message);
    if (!plugin.hasMatch()) continue;
    const QRegularExpressionMatch there = available.match(fatal);
    return QStringLiteral("queens: cannot start: Qt has no platform plug-in '%1'%2")
        .arg(plugin.captured(1), there.hasMatch() ? QStringLiteral(" (it has %1)").arg(there.captured(1)) : QString());
  }
  QString display = X11Display(arguments, environment);
  if (display.isEmpty()) display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
  if (display.isEmpty()) return QStringLiteral("queens: cannot open a display");
  return QStringLiteral("queens: cannot open display '%1'").arg(display);
}

DisplayFailureGuard::DisplayFailureGuard(QStringList arguments)
    : arguments_(std::move(arguments)), previous_(qInstallMessageHandler(&DisplayFailureGuard::handle)) {
  activeGuard = this;
}

DisplayFailureGuard::~DisplayFailureGuard() {
  // Put back before the replay, so that no message can be added to held_ while the loop walks it.
  qInstallMessageHandler(previous_);
  activeGuard = nullptr;
  for (const HeldMessage& message : held_) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (previous_)
      previous_(message.type, context, message.text);
    else
      std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
  }
}

void DisplayFailureGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    QStringList earlier;
    for (const HeldMessage& message : activeGuard->held_) earlier << message.text;
    const QString line =
        StartFailure(activeGuard->arguments_, QProcessEnvironment::systemEnvironment(), earlier, text) +
        QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    _exit(1);  // Qt aborts after a fatal message; nothing is set up yet that needs an orderly end
  }
  activeGuard->held_.push_back({type, QByteArray(context.category ? context.category : ""), text});
}
