// Passwords as the store keeps them: a random salt per member and a slow, salted digest of the password.
// The password itself is never stored or written anywhere.
#pragma once

#include <string_view>
#include <vector>

namespace dovrin::service {

struct PasswordHash {
  std::vector<unsigned char> salt;
  std::vector<unsigned char> digest;
};

/// A fresh salt and the digest of `password` with it.
PasswordHash hashPassword(std::string_view password);

/// A random salt and a random digest, which no typed password gives: for an account signed into otherwise.
PasswordHash unusablePassword();

/// Whether `password` gives `stored.digest` with `stored.salt`; compared in constant time.
bool passwordMatches(std::string_view password, const PasswordHash& stored);

}  // namespace dovrin::service
