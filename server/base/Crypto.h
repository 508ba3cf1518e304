#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::server {

/// Must have succeeded before anything else here is called.
bool InitCrypto();

/// Unguessable letters and digits.
std::string RandomText(size_t length);

/// In lower-case hexadecimal.
std::string Sha256(std::string_view text);

/// Argon2id; slow on purpose unless `cheap`. Gives nothing when there is no memory for it.
std::optional<std::string> HashPassword(std::string_view password, bool cheap);
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace orvane::server
