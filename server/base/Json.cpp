/*
 * Turns untrusted text into JSON objects, and results and errors into what a client receives. A
 * cheap scan of the raw text limits nesting and keys before the parser builds anything.
 */
#include "server/base/Json.h"

#include <array>

namespace orvane::server {
namespace {

// Copying and printing recurse, and an ordered object takes quadratic time to fill.
constexpr size_t kMostDepth = 32;
constexpr int kMostKeys = 2048;

// Counts colons outside strings as keys, separately for each depth. In {"a":{"b":1},"c":2} depth 1
// reaches 2 and depth 2 reaches 1. Whether brackets match in kind is left to the parser.
bool HasSafeShape(std::string_view text) {
    std::array<int, kMostDepth + 1> keys{};
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > kMostDepth) return false;
            // A sibling at the same depth starts its own count.
            keys[depth] = 0;
        } else if (c == '}' || c == ']') {
            // Stops a surplus closing bracket before the unsigned depth is used after wrapping
            // below 0.
            if (depth-- == 0) return false;
        } else if (c == ':' && ++keys[depth] > kMostKeys) {
            return false;
        }
    }
    return true;
}

std::pair<const char*, int> NameAndStatus(ErrorCode code) {
    switch (code) {
        case ErrorCode::BadRequest:
            return {"bad_request", 400};
        case ErrorCode::InvalidEmail:
            return {"invalid_email", 400};
        case ErrorCode::WeakPassword:
            return {"weak_password", 400};
        case ErrorCode::Unauthenticated:
            return {"unauthenticated", 401};
        case ErrorCode::WrongCredentials:
            return {"wrong_credentials", 401};
        case ErrorCode::Forbidden:
            return {"forbidden", 403};
        case ErrorCode::NotFound:
            return {"not_found", 404};
        case ErrorCode::AlreadyExists:
            return {"already_exists", 409};
        case ErrorCode::Conflict:
            return {"conflict", 409};
        case ErrorCode::ChannelFull:
            return {"channel_full", 409};
        case ErrorCode::Busy:
            return {"busy", 503};
        case ErrorCode::TooLarge:
            return {"too_large", 413};
        case ErrorCode::RateLimited:
            return {"rate_limited", 429};
        case ErrorCode::Unavailable:
            // Leaves the switch for the final return, which also gives a value outside the
            // enumeration an answer.
            break;
    }
    return {"unavailable", 503};
}

}  // namespace

std::optional<Json> ParseObject(std::string_view text) {
    if (!HasSafeShape(text)) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

std::string Dump(const Json& json) {
    // Prints on one line. Invalid UTF-8 is replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Answer Acknowledge(const Status& status) {
    if (!status) return status.error();
    return Json::object();
}

Json ToJson(const Error& error) {
    return {{"error", NameAndStatus(error.code).first}, {"message", error.message}};
}

int HttpStatus(const Error& error) { return NameAndStatus(error.code).second; }

}  // namespace orvane::server
