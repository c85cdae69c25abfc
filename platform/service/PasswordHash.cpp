/*
 * Stores and checks passwords as PBKDF2 digests. Hashing and checking both go through `derive`, so
 * a password matches only when the same salt and round count are used again.
 */
#include "platform/service/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace dovrin::service {
namespace {

/// PBKDF2-HMAC-SHA256 rounds: slow enough to make guessing stolen digests costly.
constexpr int kIterations = 210000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

// `PasswordHash` does not record the round count or digest length, so changing either constant
// makes every digest stored before stop matching.
std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt) {
  std::vector<unsigned char> digest(kDigestBytes);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), kIterations, EVP_sha256(),
                        static_cast<int>(digest.size()), digest.data()) != 1) {
    throw std::runtime_error("password digest failed");
  }
  return digest;
}

std::vector<unsigned char> randomBytes(std::size_t count) {
  std::vector<unsigned char> bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("no random bytes");
  }
  return bytes;
}

}  // namespace

PasswordHash hashPassword(std::string_view password) {
  PasswordHash hash;
  hash.salt = randomBytes(kSaltBytes);
  hash.digest = derive(password, hash.salt);
  return hash;
}

// Both parts have the usual lengths, so `passwordMatches` does its full work on such an account
// and then answers false.
PasswordHash unusablePassword() { return {randomBytes(kSaltBytes), randomBytes(kDigestBytes)}; }

bool passwordMatches(std::string_view password, const PasswordHash& stored) {
  // The comparison below reads `kDigestBytes` from both buffers, so a stored digest of another
  // length must be turned away first.
  if (stored.salt.empty() || stored.digest.size() != kDigestBytes) return false;
  const std::vector<unsigned char> digest = derive(password, stored.salt);
  return CRYPTO_memcmp(digest.data(), stored.digest.data(), kDigestBytes) == 0;
}

}  // namespace dovrin::service
