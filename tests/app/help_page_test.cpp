// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The pages that the help and site pictures open: a local file that is the
// help page, found from the build tree as well as from any install prefix,
// and its About section unless the build names a web site.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/help_page.h"

namespace {

QByteArray ReadLocal(const QUrl& url) {
  QFile page(url.toLocalFile());
  if (!url.isLocalFile() || !page.open(QIODevice::ReadOnly)) return {};
  return page.readAll();
}

TEST(HelpPage, FromTheBuildTreeItIsTheBuildsOwnCopy) {
  QTemporaryDir bin;  // a program directory with no install around it
  ASSERT_TRUE(bin.isValid());
  const QUrl local = LocalHelpPageUrl(bin.path());
  const QByteArray html = ReadLocal(local);
  EXPECT_TRUE(html.contains("<title>Queens " QUEENS_VERSION ": help</title>")) << local.toString().toStdString();
  EXPECT_FALSE(html.contains("@PROJECT_VERSION@")) << "filled in by the build";
  if (QStringLiteral(QUEENS_HELP_URL).isEmpty())
    EXPECT_EQ(HelpPageUrl(bin.path()), local);
  else
    EXPECT_EQ(HelpPageUrl(bin.path()), QUrl(QStringLiteral(QUEENS_HELP_URL))) << "the packager's web page";
}

// A prefix laid out as an install is, with the program in games/ and only
// the data folder's page (no share/doc at all): that page is the one found.
TEST(HelpPage, AnInstalledProgramFindsThePageInItsDataFolder) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const QDir root(prefix.path());
  ASSERT_TRUE(root.mkpath(QStringLiteral(QUEENS_GAMES_DIR)));
  ASSERT_TRUE(root.mkpath(QStringLiteral(QUEENS_DATA_DIR)));
  QFile page(root.filePath(QStringLiteral(QUEENS_DATA_DIR "/help.html")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<h1>installed</h1>");
  page.close();
  const QString programDir = root.filePath(QStringLiteral(QUEENS_GAMES_DIR));
  EXPECT_EQ(LocalHelpPageUrl(programDir), QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
  EXPECT_EQ(ReadLocal(LocalHelpPageUrl(programDir)), "<h1>installed</h1>");
}

TEST(SitePage, IsTheNamedWebSiteOrElseTheHelpPagesAboutSection) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QUrl about = SitePageUrl(QString(), bin.path());
  EXPECT_EQ(about.fragment(), "about");
  EXPECT_EQ(about.adjusted(QUrl::RemoveFragment), LocalHelpPageUrl(bin.path()));
  const QByteArray html = ReadLocal(about);
  for (const char* part : {"id=\"about\"", "Queens " QUEENS_VERSION, "MIT", "CC0-1.0", "A002568", "A075324"})
    EXPECT_TRUE(html.contains(part)) << "the About section names " << part;
  EXPECT_FALSE(html.contains("example.com"));

  EXPECT_EQ(SitePageUrl(QStringLiteral("https://queens.example.org/"), bin.path()),
            QUrl(QStringLiteral("https://queens.example.org/")));
  // This build's own setting.
  if (QStringLiteral(QUEENS_SITE_URL).isEmpty())
    EXPECT_EQ(SitePageUrl().fragment(), "about");
  else
    EXPECT_EQ(SitePageUrl(), QUrl(QStringLiteral(QUEENS_SITE_URL)));
}

}  // namespace
