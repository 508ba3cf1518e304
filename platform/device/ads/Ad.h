#pragma once

#include "platform/device/ads/AdNetwork.h"
#include "platform/engine/Event.h"

namespace orvane {

class AdView;

/// What all kinds of advertisement share: loading, and covering the screen until closed.
class Ad : public QObject {
public:
    explicit Ad(QString unitId) : unitId_(std::move(unitId)) {}

    /// OnLoaded or OnFailedToLoad follows in the next frame.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return creative_.has_value(); }

    Event<> OnLoaded;
    Event<const QString&> OnFailedToLoad;
    Event<> OnOpening;
    /// The advertisement may be destroyed from here.
    Event<> OnClosed;

protected:
    AdView* CoverScreen(const AdCreative& creative);
    /// Covers the screen with the loaded advertisement, which uses it up. Null without one.
    AdView* ShowOnce();

    std::optional<AdCreative> creative_;

private:
    QString unitId_;
};

/// A full-screen advertisement that can be closed at once.
class InterstitialAd : public Ad {
public:
    using Ad::Ad;

    void Show() { ShowOnce(); }
};

}  // namespace orvane
