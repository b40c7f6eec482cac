// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Small helpers the window's files share for its fonts, captions and their colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "app/window_layout.h"

namespace WindowWidgets {

// The window's font at `pixels` pixels.
inline QFont FontPx(int pixels, bool bold) {
  QFont font(QString::fromLatin1(WindowLayout::FontFamily));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Caption colour of an enabled button; a disabled one keeps the style's grey.
inline void SetCaptionColor(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Active, QPalette::ButtonText, color);
  pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
  w->setPalette(pal);
}

// A label sized to its caption; an empty caption keeps one blank line.
inline void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  const QFontMetrics fm(label->font());
  label->resize(text.isEmpty() ? 0 : label->sizeHint().width(), fm.height());
}

}  // namespace WindowWidgets
