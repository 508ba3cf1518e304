#pragma once

#include "foundation/news/NewsUpdateUnit.h"
#include "platform/engine/Component.h"

namespace orvane {

/// Downloads the news once in a run, keeps the items that suit the player, and shows them once by
/// itself and whenever the player asks.
class NewsUpdateHandler : public Component {
public:
    static inline Ref<NewsUpdateHandler> Instance;

    /// Absent until a document has been read.
    std::optional<QList<NewsUpdateUnit>> NewsUpdates;
    /// Holds the automatic show back while a match is being loaded or played.
    bool DontShowNewsYet = false;

    void FetchNewsUpdates(const QString& url);
    /// The automatic show. When there is nothing to show yet, it follows the document's arrival.
    void ShowNewsUpdates();
    void ShowNewsForced();

    static bool CheckCondition(const NewsUpdateUnit& unit);
    /// Drops the items that no longer suit the player; true when some remain.
    bool ReCheckCondition();
    static void HandleDeepLink(const NewsUpdateUnit& unit);

protected:
    void Awake() override { Instance = this; }

private:
    Routine FetchFromServer(QString url);
    void Read(const QString& text);
    void LoadNewsUpdate(const XmlNode& document);
    void DownloadImage(const NewsUpdateUnit& unit) { StartRoutine(unit.FetchImage()); }
    bool HasNews() const { return NewsUpdates && !NewsUpdates->isEmpty(); }
    void OpenNews();

    bool hasShownNews = false;
    bool newsRequested = false;
};

}  // namespace orvane
