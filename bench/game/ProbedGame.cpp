// The game in its real window, led from its start through an idle menu to a four-seat deal. It
// prints a line after each of the three, and then stays at the table.

#include <QGuiApplication>
#include <ctime>
#include <iostream>

#include "app/window/GameWindow.h"
#include "foundation/menu/MainMenuUI.h"
#include "foundation/screens/ScreenManager.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRulesManager.h"
#include "platform/device/Settings.h"
#include "platform/engine/Loop.h"

namespace orvane {
namespace {

double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class Probe : public Component {
protected:
    void Start() override {
        // No offer to learn the rules.
        Settings::SetInt("FirstTimeLaunch", 1);
        // From the sync of the scene to the swap is one drawing of the window.
        QQuickWindow* window = &Stage::Window();
        connect(window, &QQuickWindow::beforeSynchronizing, this,
                [this] { drawStart_ = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID); });
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            ++framesDrawn_;
            drawSeconds_ += ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - drawStart_;
        });
        StartRoutine(Measure());
    }

    /// A frame's cost is the processor time of the thread that runs and draws it, which other
    /// programs disturb less than they do the wall clock.
    void Update() override {
        const double now = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        frameSeconds_.push_back(now - std::exchange(lastFrame_, now));
    }

private:
    Routine Measure() {
        AWAIT(UntilOwn([] { return MainMenuUI::Instance != nullptr; }));
        AWAIT(UntilOwn([this, drawn = framesDrawn_] { return framesDrawn_ > drawn; }));
        std::cout << "ready" << std::endl;
        AWAIT(MeasureIdleMenu());
        AWAIT(MeasureDeal());
    }

    /// The processor's share; how often the window was drawn meanwhile, and what a drawing cost.
    Routine MeasureIdleMenu() {
        AWAIT(RealSeconds(1));
        ScreenManager::Instance->RemoveAllScreen();
        AWAIT(RealSeconds(2));
        const double start = Time::Real(), used = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const int drawn = framesDrawn_;
        const double drawing = drawSeconds_;
        AWAIT(RealSeconds(5));
        const double seconds = Time::Real() - start;
        const double load = (ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - used) / seconds;
        const int drawings = framesDrawn_ - drawn;
        std::cout << 100 * load << ' ' << drawings / seconds << ' '
                  << (drawings ? 1000 * (drawSeconds_ - drawing) / drawings : 0) << std::endl;
    }

    Routine MeasureDeal() {
        GameRulesManager::TeamType = GameRulesManager::PlayerTeamType::Players4;
        MainMenuUI::Instance->LoadMultiplayerScene();
        AWAIT(UntilOwn([] {
            const GameController* match = GameController::Instance;
            return match && match->players[1]->hand->AvailableCardCount() > 0;
        }));
        frameSeconds_.clear();
        AWAIT(UntilOwn([] { return GameController::Instance->ActivePlayer() != nullptr; }));
        std::ranges::sort(frameSeconds_);
        const size_t frames = frameSeconds_.size();
        std::cout << 1000 * frameSeconds_[frames / 2] << ' '
                  << 1000 * frameSeconds_[frames * 99 / 100] << std::endl;
    }

    int framesDrawn_ = 0;
    double drawStart_ = 0, drawSeconds_ = 0;
    double lastFrame_ = 0;
    std::vector<double> frameSeconds_;
};

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    orvane::Stage::PrepareRendering();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("orvane");
    QCommandLineParser parser;
    orvane::GameWindow window(orvane::GameOptions::Parse(parser));
    orvane::Stage::Window().resize(540, 960);
    orvane::AddComponent<orvane::Probe>(orvane::Stage::Persistent());
    return window.Run();
}
