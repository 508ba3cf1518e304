/*
 * Fetches the shared configuration at start, falls back to the bundled copy when the request
 * fails, and turns its elements into plain records. Read keeps the section in config_ and fills
 * the timer, ads, phrases, music and themes from it. The ticker, more games and prize loaders read
 * config_ as well, so they find nothing to load until a Read has succeeded. Numbers that are
 * missing or malformed fall back to defaults.
 */
#include "foundation/xmlconfig/XmlHandler.h"

#include <QRegularExpression>

#include "foundation/BuildSettings.h"
#include "foundation/text/StringFormatMethods.h"
#include "platform/device/Http.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"

namespace orvane::XmlQuellin {

Routine XmlHandler::FetchFromServer() {
    auto download = http::Get(build_settings::WebPage("VEXOAndroid.xml"));
    AWAIT(download);
    const HttpResponse& response = download.Result();
    Log::Info(response.Ok() ? "WWW: " + response.Text() : "Error fetching xml: " + response.error);
    Read(response.Ok() ? response.Text() : resources::ReadText("Files/VEXOAndroid").value());
}

void XmlHandler::Read(const QString& text) {
    const auto document = XmlNode::Parse(text);
    // Nothing has been assigned yet, so a document that fails to parse leaves the earlier
    // configuration whole.
    if (!document) return;
    config_ = document->Select(ParentTag);
    MiniGameCoolDown = StringFormatMethods::GetTimeFromString(
        GetInnerText(config_.Select("MiniGameCoolDown")), 1800);
    LoadTimerUnit();
    LoadAdUnits();
    winlosePhraseNode = config_.Select("SecondsWinLossMsg");
    LoadMusicTracks();
    LoadThemes();
}

int XmlHandler::GetInnerInt(const XmlNode& node, int defaultValue) {
    // Text that is no number counts as missing, so callers need no check of their own.
    return json::AsInt(GetInnerText(node)).value_or(defaultValue);
}

void XmlHandler::LoadTimerUnit() {
    // The fallbacks come from a fresh record and not from the present timerUnit: a later document
    // without these elements brings back 15, 5 and 200.
    const GameTimerUnit defaults;
    timerUnit = {GetInnerInt(config_.Select("GameTurnTimer/baseTime"), defaults.baseTime),
                 GetInnerInt(config_.Select("GameTurnTimer/boost"), defaults.boost),
                 GetInnerInt(config_.Select("GameTurnTimer/boostcost"), defaults.unlockCost)};
}

void XmlHandler::LoadAdUnits() {
    using enum AdUnit::Location;
    adUnits = {{PauseAd, GetAdUnit(config_.Select("pausemenuAd"))},
               {StatsAd, GetAdUnit(config_.Select("statsmenuAd"))},
               {BannerAd, GetAdUnit(config_.Select("bannermenuAd"))},
               {SpotifyAd, GetAdUnit(config_.Select("spotifystepsAd"))}};
}

AdUnit XmlHandler::GetAdUnit(const XmlNode& node) {
    const AdUnit unit{node.Text("videoUrl"), node.Text("contentUrl"), node.Text("buttonText")};
    // The picture's address goes along separately, since AdUnit has no field for it.
    StartRoutine(GetAd(unit, node.Text("imageUrl")));
    return unit;
}

std::optional<AdUnit> XmlHandler::GetAdUnit(AdUnit::Location location) const {
    // LoadAdUnits enters all four locations together, so a missing one means that no document has
    // been read yet.
    if (!adUnits.contains(location)) return std::nullopt;
    return adUnits[location];
}

Routine XmlHandler::GetAd(const AdUnit& unit, const QString& url) {
    return unit.image.Fetch(url, WebPicture::Cache::Skip);
}

void XmlHandler::LoadMusicTracks() {
    // Each Read builds the list anew; without this a second one would list the tracks twice.
    musicTracks.clear();
    for (const XmlNode& track : config_.SelectAll("Music/Track")) {
        musicTracks.append({track.Text("SongTitle"), track.Text("Artist"),
                            track.Text("PurchaseLink"), track.Text("PurchaseLinkText")});
    }
}

void XmlHandler::LoadThemes() {
    // The record is built aside and assigned whole, so themes of an earlier document do not
    // linger.
    ThemeUnit unit;
    unit.unlockCost = GetInnerInt(config_.Select("Themes/UnlockPrice"), unit.unlockCost);
    for (const XmlNode& theme : config_.SelectAll("Themes/Theme")) {
        // ThemeUnit::GetCost looks themes up by exact name, and names are kept here without
        // spaces: "Dark Blue" is stored as "DarkBlue".
        unit.themes.append({theme.Text("Name").remove(' '),
                            GetInnerInt(theme.Child("Price"), ThemeUnit::kDefaultCost)});
    }
    themeUnit = unit;
}

void XmlHandler::LoadTickerMessages() {
    for (const XmlNode& message : config_.SelectAll("ticker/tickerMsg")) {
        if (const QString text = GetInnerText(message); !text.isEmpty()) tickerMessages += text;
    }
}

void XmlHandler::LoadMoreGames() {
    moreGames.clear();
    for (const XmlNode& game : config_.SelectAll("MoreBlackGames/Game")) {
        moreGames.append({.name = game.Text("GameTitle"),
                          .slogan = game.Text("GameSlogan"),
                          .description = game.Text("GameDescription"),
                          .logoUrl = game.Text("GameImageUrl"),
                          .linkAndroid = game.Text("GameDroidlink"),
                          .linkIOS = game.Text("GameiOSlink")});
        StartRoutine(moreGames.last().FetchLogo());
    }
}

void XmlHandler::LoadPrizeDetails() {
    const auto text = [this](const char* path) { return GetInnerText(config_.Select(path)); };
    const auto readInt = [this](const char* path, int& field) {
        // The field's present value is its own fallback. Without a BonusPrizeCost element
        // prizeCost stays 20000, or whatever an earlier call read.
        field = GetInnerInt(config_.Select(path), field);
    };
    readInt("Leaderboard/CoinBonusMultiplier", prizeMultiplier);
    readInt("Leaderboard/WinMultiplier", winMultiplier);
    readInt("Leaderboard/MoneyWeightPercentage", moneyWeightPercentage);
    readInt("Leaderboard/CoinWeightPercentage", coinWeightPercentage);
    readInt("PrizeLeaderboard/BonusPrizeCost", prizeCost);
    readInt("PrizeLeaderboard/BonusPrizeWeek", prizeWeek);
    // The match is exact: "Yes" or "YES" with a space after it leaves the prize off.
    isPrize = text("PrizeLeaderboard/BonusPrize") == "YES";
    bonusTitle = text("PrizeLeaderboard/BonusPrizeTitle");
    weekDuration = text("PrizeLeaderboard/BonusPrizeDuration");
    prizeInfo = text("PrizeLeaderboard/BonusPrizeInformation");
    StartRoutine(GetGiftImage(text("PrizeLeaderboard/BonusPrizeImageUrl")));

    prizeReq.clear();
    const QString requirements = text("PrizeLeaderboard/BonusPrizeReqs");
    // Line breaks and hyphens both part the requirements, and blank pieces are dropped. "- Be
    // 18\n- Play daily" splits into four pieces, two of them blank, and comes out as two lines
    // that each begin with "- ".
    for (const QString& piece : requirements.split(QRegularExpression("[\n-]"))) {
        if (!piece.trimmed().isEmpty()) prizeReq += "- " + piece.trimmed() + '\n';
    }
}

Routine XmlHandler::GetGiftImage(const QString& url) const {
    return giftImage.Fetch(url, WebPicture::Cache::Skip);
}

// Picks the first bracket whose number reaches the amount, so the brackets have to stand in rising
// order. With Win100 and Win500 an amount of 250 passes over the first and takes the second; 900
// exceeds both and keeps the last one seen.
QString XmlHandler::GetPhrase(bool isWin, int winamount) const {
    XmlNode bracket;
    for (const XmlNode& candidate : winlosePhraseNode.Children()) {
        if (!candidate.Name().startsWith("Win")) continue;
        bracket = candidate;
        if (candidate.Name().remove("Win").remove("Loss").toInt() >= winamount) break;
    }
    const QList<XmlNode> phrases = bracket.Children();
    // A loss gets the blank text whatever the bracket holds. The empty check also keeps
    // Random::Pick from being given an empty list.
    if (!isWin || phrases.isEmpty()) return " ";
    return '"' + GetInnerText(Random::Pick(phrases)) + '"';
}

}  // namespace orvane::XmlQuellin
