/*
 * Drives the screen stack, the counter and toggle widgets and the sound controller through their
 * public calls, then checks what a player would see or hear. A test changes something, lets time
 * pass with Advance and looks at the result, so the lengths passed to Advance are part of what is
 * checked. The screen tests share the Screens fixture, which counts how often the stack reports
 * that it is empty.
 */
#include "foundation/screens/StackedUI.h"
#include "foundation/sound/SoundController.h"
#include "foundation/widgets/ButtonToggler.h"
#include "foundation/widgets/CountAnimation.h"
#include "foundation/widgets/ToggleGroupExtended.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

struct BlankScreen : StackedUI<BlankScreen> {};

struct Screens : GameTest {
    void SetUp() override {
        // GoogleTest calls only this override, so the base class's set-up has to be called by
        // hand.
        GameTest::SetUp();
        // The lambda keeps the fixture's address and counts every report; the tests compare the
        // count to catch a report that is missing or doubled.
        ScreenManager::Instance->OnEmptied.Subscribe(Stage::Persistent(), [this] { ++emptied; });
    }
    static Ref<BlankScreen> Open() { return AddComponent<BlankScreen>(Stage::Find(kRootCanvas)); }
    // Compares with exactly 1, so a screen whose fade is a frame short doesn't count as shown. The
    // screen must still exist, which is why the tests check a closed one through its Ref alone.
    static bool IsShown(BlankScreen* screen) {
        return screen->IsActive() && screen->opacity() == 1;
    }

    int emptied = 0;
};

TEST_F(Screens, OnlyTheTopIsShownAndFadesTakeTurnsOnRealTime) {
    // With game time standing still, the fades below can finish only if they run on real time.
    Time::Scale = 0;
    const auto lower = Open();
    Advance(0.15);
    ASSERT_TRUE(IsShown(lower));
    const auto upper = Open();
    // Four frames at 60 a second take the lower screen to half its opacity, while the upper one
    // still waits at 0 for its turn.
    Advance(4.0 / 60);
    EXPECT_NEAR(lower->opacity(), 0.5, 1e-6);
    EXPECT_EQ(upper->opacity(), 0);
    // These 12 frames must hold the rest of the fade-out and the whole fade-in.
    Advance(0.2);
    EXPECT_TRUE(IsShown(upper) && !lower->IsActive());

    upper->Close();
    // Closing takes two fades, out and in, and the stack isn't empty yet. The last screen below
    // needs one fade, so 0.15 seconds are enough for it.
    Advance(0.25);
    EXPECT_TRUE(!upper && IsShown(lower) && emptied == 0);
    lower->Close();
    Advance(0.15);
    EXPECT_TRUE(!lower && emptied == 1);
}

TEST_F(Screens, OverlappingPushesAndRemovalsEndWithTheTopShown) {
    const auto bottom = Open();
    for (int frames = 0; frames < 15; ++frames) {
        // One screen hands over to the next, which then leaves again too.
        const auto first = Open();
        // The second push comes 1 to 15 frames after the first, so that the rounds meet the
        // running fades at different points.
        Advance((1 + frames) / 60.0);
        const auto second = Open();
        // The screen removed here lies beneath the newest one, not on top of the stack.
        first->Close();
        Advance(0.5);
        ASSERT_TRUE(!first && IsShown(second) && !bottom->IsActive()) << frames;
        second->Close();
        Advance(0.5);
        ASSERT_TRUE(IsShown(bottom)) << frames;
    }
}

TEST_F(Screens, RemoveAllAndASceneLoadLeaveAUsableStack) {
    const auto first = Open(), second = Open();
    Advance(0.5);
    ScreenManager::Instance->RemoveAllScreen();
    Advance(0.1);
    // Two screens went at once, but the stack emptied only once.
    EXPECT_TRUE(!first && !second && emptied == 1);

    const auto lost = Open();
    // Three frames leave the screen in the middle of its fade when the scene changes. The next
    // screen must still get its turn afterwards.
    Advance(0.05);
    Scenes::Load("menu");
    Advance(0.1);
    const auto next = Open();
    Advance(0.15);
    EXPECT_TRUE(!lost && IsShown(next));
}

using Widgets = GameTest;

TEST_F(Widgets, ACounterEndsOnItsLatestTarget) {
    auto* counter = static_cast<CountAnimation*>(Create("CountAnimation {}"));
    counter->SetStart(100, "+", "!");
    counter->SetFinal(40);
    Advance(0.5);
    // Halfway from 100 to 40 is 70; 69 allows for a frame more.
    EXPECT_THAT(*counter->label, testing::AnyOf("+70!", "+69!"));
    counter->SetFinal(45);
    Advance(1.1);
    EXPECT_EQ(*counter->label, "+45!");

    counter->SetFinal(900);
    Advance(0.2);
    // The counter is switched off on its way to 900 and gets its new target while inactive, yet
    // must end on 7.
    counter->SetActive(false);
    counter->SetFinal(7);
    Advance(1);
    EXPECT_EQ(*counter->label, "+7!");
}

TEST_F(Widgets, TogglesReportTheirChoice) {
    auto* group = static_cast<ToggleGroupExtended*>(
        Create("TabBar { Tab { objectName: 'A' } Tab { objectName: 'B' } }"));
    auto* toggler = static_cast<ButtonToggler*>(Create(R"(ButtonToggler {
        y: 200; on: onButton; off: offButton; disabled: veil
        PushButton { id: onButton; objectName: "On" }
        PushButton { id: offButton; objectName: "Off"; visible: false }
        Item { id: veil; visible: false }
    })"));
    QList<int> reports;
    group->OnToggleChange.Subscribe(group, [&](int index) { reports << index; });
    // Adding 10 tells the toggler's reports, 10 and 11, from the group's indexes in the same list.
    toggler->OnToggle.Subscribe(group, [&](bool on) { reports << 10 + on; });
    for (const char* name : {"B", "B", "A", "On", "Off"}) Press(name);
    group->SetActive(1);
    // The second press on B reports nothing, as B is chosen already, whereas SetActive(1) reports
    // just as a press does.
    EXPECT_THAT(reports, ElementsAre(1, 0, 10, 11, 1));
    EXPECT_EQ(group->GetActive(), 1);
}

using Sound = GameTest;

TEST_F(Sound, VolumesAndTheMasterSwitchReachWhatIsPlaying) {
    AudioSource* music = SoundController::Instance->musicSource;
    EXPECT_EQ(music->Clip(), "Music/Retro.ogg");
    const double full = music->Volume();
    SoundController::SetMusicVolume(0.5);
    SoundController::SetIsVolume(false);
    // A volume given while the master switch is off doesn't stick: the music comes back at the 0.5
    // set before.
    SoundController::SetMusicVolume(0.9);
    Advance(0.1);
    EXPECT_EQ(music->Volume(), 0);
    SoundController::SetIsVolume(true);
    Advance(0.1);
    EXPECT_DOUBLE_EQ(music->Volume(), full / 2);
}

TEST_F(Sound, EveryClipOfTheCatalogueCanBePlayed) {
    // Must come before the device opens, since SDL reads the variable then; its dummy driver needs
    // no sound card.
    qputenv("SDL_AUDIODRIVER", "dummy");
    const AudioDevice speaker;
    AudioSource* source = SoundController::Instance->soundSource;
    const Json catalogue = resources::ReadCatalogue("Sounds");
    for (const Json& link : catalogue["sounds"]) {
        SoundController::PlaySound(*json::AsText(link["name"]));
        // A short clip may be over already, so ask whether the mixer took it at all.
        EXPECT_TRUE(source->HoldsChannel()) << link;
    }
    SoundController::PlayMusic("Retro");
    EXPECT_TRUE(SoundController::Instance->musicSource->IsPlaying());
}

TEST_F(Sound, ClipsDecodedWhileTheDeviceOpensPlayAsOften) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Called before the device exists. The unknown name must not keep the other clips from
    // playing.
    SoundController::Prepare({"SlideIn", "NoSuchSound"}, "Retro");
    const AudioDevice speaker;
    AudioSource* effects = SoundController::Instance->soundSource;
    AudioSource* music = SoundController::Instance->musicSource;
    // The first play takes what was decoded ahead, the later ones what they decode themselves.
    for (int play = 0; play < 3; ++play) {
        SoundController::PlaySound("SlideIn");
        EXPECT_TRUE(effects->HoldsChannel()) << play;
        SoundController::PlayMusic("Retro");
        EXPECT_TRUE(music->IsPlaying()) << play;
        Advance(0.1);
    }
}

}  // namespace
}  // namespace orvane::test
