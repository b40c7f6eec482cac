// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What a player is told of the whole search: a time left only once the
// estimate holds steady, and one that, once shown, does not swing.
#include "core/search_forecast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kLook = 0.25;  // seconds between looks, as the window refreshes

// Looks at a search of 1,000 steps a second whose samples of the steps left
// are given, one a look; returns the time left shown after each (-1: none).
std::vector<double> Shown(SearchForecast& forecast, const std::vector<double>& samples, int firstLook = 1,
                          std::vector<double>* shares = nullptr) {
  std::vector<double> shown;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double seconds = (firstLook + static_cast<int>(i)) * kLook;
    forecast.add(1000 * seconds, seconds, samples[i]);
    shown.push_back(forecast.secondsLeft().value_or(-1));
    if (shares != nullptr) shares->push_back(forecast.shareDone());
  }
  return shown;
}

TEST(SearchForecast, ShowsTheTimeLeftOnlyOnceTheEstimateHoldsSteady) {
  const struct Row {
    const char* what;
    std::vector<double> samples;
    int firstShown, lastShown;  // the looks (from 0) the first time left shown may be at; -1: none
  } rows[] = {
      {"the same sample every look", std::vector<double>(20, 1e6), SearchForecast::SteadyLooks - 1,
       SearchForecast::SteadyLooks - 1},
      {"samples that grow tenfold a look", [] {
         std::vector<double> s;
         for (int i = 0; i < 12; ++i) s.push_back(std::pow(10.0, 3 + i));
         return s;
       }(), -1, -1},
      {"samples that grow tenfold a look, then settle", [] {
         std::vector<double> s;
         for (int i = 0; i < 12; ++i) s.push_back(std::pow(10.0, 3 + i));
         s.resize(60, 1e15);
         return s;
       }(), 12 + SearchForecast::SteadyLooks / 2, 12 + SearchForecast::Looks},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SearchForecast forecast;
    const std::vector<double> shown = Shown(forecast, row.samples);
    int first = -1;
    for (std::size_t i = 0; i < shown.size() && first < 0; ++i)
      if (shown[i] >= 0) first = static_cast<int>(i);
    EXPECT_GE(first, row.firstShown);
    EXPECT_LE(first, row.lastShown);
  }
}

TEST(SearchForecast, TheSizeIsTheMeanOfTheLastLooksSamples) {
  SearchForecast forecast;
  // A probe that happened down a huge branch counts in the size for as many
  // looks as are kept, and no longer.
  std::vector<double> samples(30, 1e6);
  samples[10] = 1e12;
  Shown(forecast, samples);
  EXPECT_NEAR(forecast.totalSteps(), 1e12 / 30, 0.01 * 1e12 / 30);
  Shown(forecast, std::vector<double>(SearchForecast::Looks, 1e6), 31);
  const double steps = 1000 * (30 + SearchForecast::Looks) * kLook;
  // The steps taken grow as the looks go: the mean is that of the window's looks.
  EXPECT_NEAR(forecast.totalSteps(), steps + 1e6, 0.01 * 1e6);
}

TEST(SearchForecast, OnceShownTheTimeLeftChangesAtMostTwofoldInTenSecondsBeyondItsCountdown) {
  SearchForecast forecast;
  // Steady at a million steps left (1,000 s), then the samples jump a
  // hundredfold and stay there.
  std::vector<double> samples(40, 1e6);
  samples.resize(400, 1e8);
  std::vector<double> shares;
  const std::vector<double> shown = Shown(forecast, samples, 1, &shares);
  const int tenSeconds = static_cast<int>(10 / kLook);
  double worst = 1, worstShare = 1;
  for (std::size_t i = static_cast<std::size_t>(SearchForecast::SteadyLooks); i + tenSeconds < shown.size(); ++i) {
    ASSERT_GE(shown[i], 0) << "shown from the first steady look on: " << i;
    const double counted = shown[i] - 10;  // what the countdown alone would show ten seconds on
    worst = std::max(worst, std::max(shown[i + tenSeconds] / counted, counted / shown[i + tenSeconds]));
    worstShare = std::max(worstShare, shares[i] / shares[i + tenSeconds]);
  }
  EXPECT_LE(worst, 2.0);
  EXPECT_LE(worstShare, 2.0) << "nor does the share done fall by more";
  EXPECT_GT(shown.back(), 10 * shown[SearchForecast::SteadyLooks]) << "yet it follows the estimate";
}

TEST(SearchForecast, ClearForgetsTheSearch) {
  SearchForecast forecast;
  Shown(forecast, std::vector<double>(20, 1e6));
  ASSERT_TRUE(forecast.secondsLeft().has_value());
  forecast.clear();
  EXPECT_FALSE(forecast.secondsLeft().has_value());
  EXPECT_EQ(forecast.totalSteps(), 0.0);
}

}  // namespace
