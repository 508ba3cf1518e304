/*
 * Wraps libsodium for random text, SHA-256 digests and password hashes.
 */
#include "server/base/Crypto.h"

#include <sodium.h>

namespace orvane::server {

// `sodium_init` returns 1 when it has already run, so repeated calls succeed too.
bool InitCrypto() { return sodium_init() >= 0; }

std::string RandomText(size_t length) {
    constexpr std::string_view kAlphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text(length, ' ');
    // `randombytes_uniform` avoids the bias that a plain remainder would give towards some of the
    // 62 characters.
    for (char& c : text) c = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return text;
}

std::string Sha256(std::string_view text) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // Two digits for each of the 32 bytes and the closing zero make 65.
    char hex[2 * sizeof digest + 1];
    return sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
}

std::optional<std::string> HashPassword(std::string_view password, bool cheap) {
    // The least that OWASP recommends; more would mostly lengthen the queue of sign-ins.
    const unsigned passes = cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : 2;
    // 19 << 20 bytes are 19 MiB.
    const size_t memory = cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : 19 << 20;
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), passes, memory) != 0) {
        return std::nullopt;
    }
    return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    // The hash text carries its own salt and costs, so cheap and full hashes verify alike.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace orvane::server
