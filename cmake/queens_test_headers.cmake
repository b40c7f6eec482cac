# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# The window's tests include GoogleTest, Qt Test and the widgets in every
# source, and parsing them is over half of each source's compile: a program
# with many such sources precompiles them once (the precompiling itself costs
# about three sources, so a program of a few sources gains nothing). Not
# under a compiler launcher such as ccache: it keeps whole compiles already,
# and without settings of its own it keeps none that use a precompiled header.
include_guard(GLOBAL)

function(queens_precompile_test_headers program)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    return()
  endif()
  target_precompile_headers(${program} PRIVATE
    <gtest/gtest.h> <QTest> <QApplication> <QWidget> <QLabel> <QPushButton> <QToolButton> <QSpinBox>
    <QAccessible> <QImage> <QPainter> <QTimer> <QSettings> <QString> <functional> <memory> <string> <vector>)
endfunction()
