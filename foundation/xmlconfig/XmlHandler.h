#pragma once

#include <QMap>

#include "foundation/xmlconfig/XmlUnits.h"
#include "platform/engine/Component.h"
#include "platform/engine/Xml.h"

namespace orvane::XmlQuellin {

/// Reads the configuration document that the maker's games share, from the web or else from the
/// copy that ships with the app. This game uses none of its values yet.
class XmlHandler : public Component {
public:
    static inline Ref<XmlHandler> Instance;
    static inline const QString ParentTag = QStringLiteral("root/VEXO");

    /// In seconds.
    int MiniGameCoolDown = 1800;
    GameTimerUnit timerUnit;
    QMap<AdUnit::Location, AdUnit> adUnits;
    XmlNode winlosePhraseNode;
    QList<MusicTrackUnit> musicTracks;
    std::optional<ThemeUnit> themeUnit;

    // These are read only on request.
    QStringList tickerMessages;
    QList<MoreGameUnit> moreGames;
    bool isPrize = false;
    int prizeMultiplier = 10, winMultiplier = 100;
    int moneyWeightPercentage = 35, coinWeightPercentage = 5;
    int prizeCost = 20000, prizeWeek = 0;
    QString bonusTitle, weekDuration, prizeInfo, prizeReq;
    WebPicture giftImage;

    /// Malformed text changes nothing.
    void Read(const QString& text);
    void LoadTickerMessages();
    void LoadMoreGames();
    void LoadPrizeDetails();

    /// A random phrase, in quotes, for a win of that amount; " " when there is none.
    QString GetPhrase(bool isWin, int winamount) const;
    std::optional<AdUnit> GetAdUnit(AdUnit::Location location) const;

protected:
    void Awake() override { Instance = this; }
    void Start() override { StartRoutine(FetchFromServer()); }

private:
    Routine FetchFromServer();
    void LoadTimerUnit();
    void LoadAdUnits();
    void LoadMusicTracks();
    void LoadThemes();
    AdUnit GetAdUnit(const XmlNode& node);
    static Routine GetAd(const AdUnit& unit, const QString& url);
    Routine GetGiftImage(const QString& url) const;

    static QString GetInnerText(const XmlNode& node) { return node.InnerText(); }
    static int GetInnerInt(const XmlNode& node, int defaultValue);

    /// The element at ParentTag.
    XmlNode config_;
};

}  // namespace orvane::XmlQuellin
