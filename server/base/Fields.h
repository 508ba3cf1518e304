#pragma once

#include <cstdint>
#include <vector>

#include "server/base/Json.h"

namespace orvane::server {

/// Reads typed values out of an untrusted object. A bad value reads as empty and is remembered, so
/// a caller reads all that it needs and then asks `Failed` once.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {}

    /// Any text of up to `most` bytes; a missing one is empty.
    std::string Text(const char* key, size_t most = 512);
    /// 1 to `most` bytes without control characters.
    std::string Name(const char* key, size_t most = kMostNameBytes);
    std::vector<std::string> Names(const char* key, size_t mostNames);
    /// A whole number from 0 to `most`; a missing one is 0.
    int Count(const char* key, int most);
    /// The value under `key`, of whatever type, or null.
    const Json* Find(const char* key) const;

    bool Failed() const { return badKey_ != nullptr; }
    Error Fault() const { return BadRequest(std::string("missing or bad \"") + badKey_ + '"'); }

private:
    static constexpr size_t kMostNameBytes = 128;

    const Json& object_;
    const char* badKey_ = nullptr;
};

/// Whether `text` is 1 to 128 of the characters that are safe in a key, a URL and a file name.
bool IsIdentifier(std::string_view text);

}  // namespace orvane::server
