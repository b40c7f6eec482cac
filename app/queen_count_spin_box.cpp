// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/queen_count_spin_box.h"

#include "core/square.h"

QueenCountSpinBox::QueenCountSpinBox(QWidget* parent) : NumberSpinBox(parent) { setRange(1, ClassicSide); }
