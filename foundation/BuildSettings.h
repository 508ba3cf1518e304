#pragma once

#include <QStringList>

#include "platform/device/Network.h"

/// Every address, key and identifier that belongs to a deployment rather than to the game. The
/// defaults work as they are: whatever is fetched or opened lies on the server that the game uses.
namespace orvane::build_settings {

// The app in the stores.
inline const QString kBundleId = QStringLiteral("games.orvane.rummy");
inline const QString kAppStoreId = QStringLiteral("1000000001");
inline QString StorePage() { return Network::ServerAddress("/"); }

// The maker's web host: feeds, terms and privacy policy.
inline QString WebPage(const QString& name) { return Network::ServerAddress('/' + name); }
/// Any address whose answer carries a trustworthy "date" header.
inline QString ClockAddress() { return Network::ServerAddress("/"); }

// Invitations. The deep link is only ever compared, never opened, and must be the same on every
// device, by whichever name each reaches the server.
inline QString ShortLinkDomain() { return Network::ServerAddress("/l/"); }
inline const QString kInvitationDeepLink = QStringLiteral("https://orvane.example/invited/");

// The social network.
inline QString GraphEndpoint() { return Network::ServerAddress("/sandbox"); }
inline const QString kSocialAppAccessToken =
    QStringLiteral("000000000000000|00000000000000000000000000000000");

// The ads network.
inline const QString kBannerAdUnit = QStringLiteral("orvane/banner");
inline const QString kInterstitialAdUnit = QStringLiteral("orvane/interstitial");
inline const QString kRewardedAdUnit = QStringLiteral("orvane/rewarded");
inline const QString kAdTestDevice = QStringLiteral("desktop");

// Multiplayer. Devices meet only when these agree.
inline const QString kChatAppId = QStringLiteral("5d0c7a1e-93b4-4f28-8a6e-c21f07b9e4d3");
inline constexpr int kLanDiscoveryKey = 4820917;

/// Who sees the leaderboard administration. What an account may do is the server's decision.
inline const QStringList kAdministrators{"admin@orvane.example"};

}  // namespace orvane::build_settings
