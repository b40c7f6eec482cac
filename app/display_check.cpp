// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/display_check.h"

#include <QProcessEnvironment>
#include <cstdio>
#include <unistd.h>

namespace {

// Works out from the arguments and the environment whether a display is named, and turns a fatal
// Qt message at start-up into one line and exit status 1. MissingDisplay needs no application
// object, so it can run before one is built; DisplayFailureGuard covers the construction itself.
// The message handler is static and finds its guard through activeGuard, which holds one pointer,
// so two guards must not live at once.
DisplayFailureGuard* activeGuard = nullptr;

// The platform plugins Qt is asked to try, in order ("wayland;xcb" names two).
QStringList RequestedPlatforms(const QStringList& arguments, const QProcessEnvironment& environment) {
  // The bound leaves out a -platform that comes last, since no value follows it.
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
      return arguments[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
  }
  return environment.value(QStringLiteral("QT_QPA_PLATFORM")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

}  // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
  QStringList platforms = RequestedPlatforms(arguments, environment);
  if (platforms.isEmpty()) platforms = {QStringLiteral("xcb"), QStringLiteral("wayland")};  // on a desktop, one of these
  const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
  const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  QString needed;
  // One usable platform is enough. For "wayland;xcb" with just DISPLAY set, the first turn notes
  // WAYLAND_DISPLAY and the second returns; with neither set, the line names WAYLAND_DISPLAY, the
  // first one noted.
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

QString UnreachableDisplay(const QProcessEnvironment& environment) {
  QString display = environment.value(QStringLiteral("DISPLAY"));
  if (display.isEmpty()) display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
  if (display.isEmpty()) return QStringLiteral("queens: cannot open a display");
  return QStringLiteral("queens: cannot open display '%1'").arg(display);
}

DisplayFailureGuard::DisplayFailureGuard() : previous_(qInstallMessageHandler(&DisplayFailureGuard::handle)) {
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
    const QString line = UnreachableDisplay(QProcessEnvironment::systemEnvironment()) + QLatin1Char('\n');
    // _exit flushes no stdio buffers; stderr is never fully buffered, so a line that ends in a
    // newline is already out.
    std::fputs(line.toLocal8Bit().constData(), stderr);
    _exit(1);  // Qt aborts after a fatal message; nothing is set up yet that needs an orderly end
  }
  // The category is copied because the context's pointer need not outlive this call.
  activeGuard->held_.push_back({type, QByteArray(context.category ? context.category : ""), text});
}
