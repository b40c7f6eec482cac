// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The SHA-256 digest a JSON report carries of itself, so that an edited part
// cannot be added up unnoticed.
#pragma once

#include <string>
#include <string_view>

// The lower-case hexadecimal SHA-256 digest of text.
std::string Sha256Hex(std::string_view text);
