/*
 * Plays the part of a social provider on top of the store. Signing in records a user and a grant
 * and gives out an access token; verifying a token and listing friends both start by loading that
 * grant again. Portraits need no record, as they are computed from the user id alone.
 */
#include "server/accounts/Sandbox.h"

#include <algorithm>
#include <cmath>

#include "server/base/Crypto.h"

namespace orvane::server {
namespace {

// This comes to 5,184,000,000 ms, which needs the 64 bits of `Millis`.
constexpr Millis kGrantLifetime = ToMillis(std::chrono::days(60));
constexpr int kMostSandboxFriends = 100;
constexpr int kPortraitSide = 128;

Error SandboxOff() { return {ErrorCode::NotFound, "the sandbox identity provider is off"}; }
Error BadGrant() { return {ErrorCode::WrongCredentials, "the provider does not know this token"}; }

// Only the token's hash goes into the key, so the stored keys do not reveal a token that could be
// presented.
std::string GrantKey(const std::string& accessToken) {
    return "sandbox/grant/" + Sha256(accessToken);
}
std::string UsersPrefix(const std::string& provider) { return "sandbox/" + provider + '/'; }

// Sixteen hexadecimal digits are exactly 64 bits, so `stoull` cannot overflow here. The same text
// gives the same number on every run, which keeps ids and portraits stable.
uint64_t Fingerprint(const std::string& text) {
    return std::stoull(Sha256(text).substr(0, 16), nullptr, 16);
}

// Two letters and 13 words of 4 bytes make the 54 header bytes. The pixel size counts no row
// padding, which holds because a row is 3 * 128 = 384 bytes and BMP pads rows to a multiple of 4;
// another side length must keep that true.
std::string BitmapHeader() {
    constexpr uint32_t kHeaderBytes = 54, kPixelBytes = 3 * kPortraitSide * kPortraitSide;
    // Two 16-bit fields share this word: the plane count in the low half and the bits per pixel in
    // the high half.
    constexpr uint32_t kOnePlaneOf24Bits = 1 | 24 << 16;
    constexpr uint32_t kWords[] = {kHeaderBytes + kPixelBytes,
                                   0,
                                   kHeaderBytes,
                                   40,
                                   kPortraitSide,
                                   kPortraitSide,
                                   kOnePlaneOf24Bits,
                                   0,
                                   kPixelBytes,
                                   0,
                                   0,
                                   0,
                                   0};
    std::string header = "BM";
    for (const uint32_t word : kWords) {
        // Writes the low byte first, as BMP requires, whatever the byte order of the machine.
        for (int shift = 0; shift < 32; shift += 8) header += char(word >> shift);
    }
    return header;
}

}  // namespace

// The id depends only on provider and name, so signing in again with the same pair reaches the
// same user with a fresh token.
Answer Sandbox::SignIn(const std::string& provider, const std::string& name,
                       const std::string& nonce) {
    if (!enabled_) return SandboxOff();
    // The provider becomes part of a store key, so it is checked before any key is built.
    if (provider != "facebook" && provider != "apple") return BadRequest("unknown provider");
    constexpr uint64_t kFirstId = 1'000'000'000'000'000;
    // The remainder is below 9 * 10^15, so ids run from 10^15 to 10^16 - 1 and have 16 digits
    // each.
    const std::string id =
        std::to_string(kFirstId + Fingerprint(provider + '/' + name) % (9 * kFirstId));
    const std::string email = id + "@sandbox.invalid";
    const std::string accessToken = RandomText(40);
    const Json grant = {{"provider", provider},
                        {"id", id},
                        {"name", name},
                        {"email", email},
                        {"nonce", Sha256(nonce)}};

    // The user goes first and the grant follows only if that worked, so no token is handed out for
    // a user that could not be stored. Only the grant is given an expiry here.
    Status stored = store_.Write(UsersPrefix(provider) + id, Dump({{"id", id}, {"name", name}}));
    if (stored)
        stored = store_.Write(GrantKey(accessToken), Dump(grant), clock_.Now() + kGrantLifetime);
    if (!stored) return stored.error();
    return Json{{"userId", id}, {"accessToken", accessToken}, {"name", name}, {"email", email}};
}

Result<Identity> Sandbox::Verify(const std::string& provider, const std::string& accessToken,
                                 const std::string& nonce) {
    const Answer grant = LoadGrant(accessToken);
    if (!grant) return grant.error();
    // A wrong provider or nonce gets the same error as an unknown token, so the answer does not
    // tell which of them failed to match.
    if (grant->at("provider") != provider || grant->at("nonce") != Sha256(nonce)) return BadGrant();
    return Identity{provider, grant->at("id"), grant->at("name"), grant->at("email")};
}

// Users of the same provider count as friends of each other, without any record of a friendship.
Answer Sandbox::Friends(const std::string& accessToken) {
    const Answer grant = LoadGrant(accessToken);
    if (!grant) return grant;
    const auto users = store_.List(UsersPrefix(grant->at("provider")), kMostSandboxFriends);
    if (!users) return users.error();
    Json friends = Json::array();
    for (const std::string& stored : *users) {
        // The caller is dropped after the limited read, so a list of 100 records that includes the
        // caller yields 99 friends.
        if (Json user = Json::parse(stored); user["id"] != grant->at("id")) friends.push_back(user);
    }
    return Json{{"friends", friends}};
}

Result<std::string> Sandbox::Picture(const std::string& userId) const {
    if (!enabled_) return SandboxOff();
    // The remainder gives 0.00 to 6.27, about one full turn in radians.
    const double hue = Fingerprint(userId) % 628 / 100.0;
    std::string bitmap = BitmapHeader();
    // A pale head and shoulders on a gradient; the rows go upwards.
    for (int y = 0; y < kPortraitSide; ++y) {
        for (int x = 0; x < kPortraitSide; ++x) {
            // Both shapes are circles, measured as the distance inside their edge: radius 23 for
            // the head, and radius 48 around a centre near the bottom row for the shoulders.
            // Clamping to 0 and 1 blends the edge over about a pixel instead of leaving it jagged.
            const double head = 23 - std::hypot(x - 63.5, y - 78);
            const double shoulders = 48 - std::hypot(x - 63.5, y - 1);
            const double figure = 0.85 * std::clamp(std::max(head, shoulders), 0.0, 1.0);
            for (int channel = 0; channel < 3; ++channel) {
                // The ground stays between 30 and about 221, and blending towards 255 cannot pass
                // 255, so the result fits a byte. The step of 2.1 sets the channels about a third
                // of a turn apart; BMP stores them as blue, green, red.
                const double ground = 100 + 0.4 * y + 70 * std::cos(hue + 2.1 * channel);
                bitmap += char(std::lround(std::lerp(ground, 255.0, figure)));
            }
        }
    }
    return bitmap;
}

// `Verify` and `Friends` rely on this for the check that the sandbox is on, which comes before the
// store is touched.
Answer Sandbox::LoadGrant(const std::string& accessToken) {
    if (!enabled_) return SandboxOff();
    const auto record = store_.Read(GrantKey(accessToken));
    if (!record) return record.error();
    if (!record->Exists()) return BadGrant();
    return Json::parse(record->value);
}

}  // namespace orvane::server
