#pragma once

#include "foundation/screens/BaseUI.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Tween.h"

#ifdef Q_MOC_RUN
#define REWARD_SCREEN(T) orvane::ScreenBase
#else
#define REWARD_SCREEN(T) ::orvane::RewardScreen<T>
#endif

namespace orvane {

/// A pop-up that springs up with a reward and grants it when closed. So that the reward cannot be
/// lost, it is also granted when the pop-up goes with its scene or the app is left. T has a
/// `canvasGroup`, and a `CollectReward` that grants nothing twice.
template <class T>
class RewardScreen : public BaseUI<T> {
public:
    RewardScreen() { this->setOpacity(0); }

    void OnButtonPressed(const QString& name) override {
        if (name == "Close") DestroyImmediate(this);
    }

protected:
    void Awake() override { Loop::OnLeaving.Subscribe(Self(), &T::CollectReward); }
    void OnDestroy() override { Self()->CollectReward(); }

    void Start() override {
        Self()->canvasGroup->setScale(0);
        this->StartRoutine(ScaleTo(Self()->canvasGroup, 1, {0.3, ease::easeOutExpo, Clock::Real}));
        this->StartRoutine(ScreenManager::FadeScreen(this, 0, 1));
        SoundController::PlaySound("ItemDrop");
    }

private:
    T* Self() { return static_cast<T*>(this); }
};

}  // namespace orvane
