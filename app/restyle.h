// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A widget's parts laid out and drawn again after its own style changed how
// it measures them (a zoomed style at another zoom), as after setStyle.
#pragma once

class QWidget;

void Restyle(QWidget* widget);
