// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// SHA-256 through OpenSSL's libcrypto.
#include "cli/part_digest.h"

#include <openssl/sha.h>

std::string Sha256Hex(std::string_view text) {
  // The one-shot function, not EVP: it needs none of libcrypto's providers.
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * SHA256_DIGEST_LENGTH);
  for (size_t i = 0; i < SHA256_DIGEST_LENGTH; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}
