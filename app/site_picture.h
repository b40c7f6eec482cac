// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The site picture in the window's language: its words written anew on its
// navy ground when they are translated.
#pragma once

#include <QImage>
#include <QString>

// The site picture's words in the window's language ("math puzzles" in English).
QString SitePictureWords();

// picture (the English drawing, white words on a navy ground) itself when
// words are its own English words; otherwise the same ground, same size,
// with words in white across it, as large as fit up to the English size.
QImage SitePictureWith(const QImage& picture, const QString& words);
