#pragma once

#include <QColor>

#include "platform/device/ads/AdNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/WayOut.h"

namespace orvane {

/// An advertisement on the screen, above everything of the game.
class AdView : public Component, public IWayOut {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, pictogram)
    STATE(QString, headline)
    STATE(QString, line)
    STATE(QColor, background)
    /// A clip's length; 0 for a still advertisement.
    STATE(double, clipSeconds)
    /// How much of the clip has been played, from 0 to 1.
    STATE(double, progress)
    /// Off for a banner, which leaves the game within reach.
    STATE(bool, modal, true)

    /// `form` names a template under "Prefabs/Device/".
    static AdView* Show(const QString& form, const AdCreative& creative);

    /// Plays on real time, and not while the app is minimised.
    void PlayClip(double seconds, Action onFinished);

    QString WayOut() const override { return "CloseAd"; }
    bool CoversBelow() const override { return modal; }

    Event<> OnPressed;
    void OnButtonPressed(const QString&) override { OnPressed(); }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

private:
    Action onClipFinished_;
    bool paused_ = false;
};

}  // namespace orvane
