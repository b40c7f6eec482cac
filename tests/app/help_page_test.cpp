// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The help page that the help picture opens: a local file that is the page,
// found from the build tree as well as from an install.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/help_page.h"

namespace {

TEST(HelpPage, FromTheBuildTreeItIsTheBuildsOwnCopy) {
  QTemporaryDir bin;  // a program directory with no install around it
  ASSERT_TRUE(bin.isValid());
  const QUrl url = HelpPageUrl(bin.path());
  if (!QStringLiteral(QUEENS_HELP_URL).isEmpty()) {
    EXPECT_EQ(url, QUrl(QStringLiteral(QUEENS_HELP_URL))) << "the packager's web page";
    return;
  }
  ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
  QFile page(url.toLocalFile());
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << url.toString().toStdString();
  const QByteArray html = page.readAll();
  EXPECT_TRUE(html.contains("<title>Queens " QUEENS_VERSION ": help</title>"));
  EXPECT_FALSE(html.contains("@PROJECT_VERSION@")) << "filled in by the build";
}

}  // namespace
