// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The application's style: Fusion, with the hint timing the window wants.
#pragma once

#include <QProxyStyle>

class AppStyle : public QProxyStyle {
 public:
  AppStyle();
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
