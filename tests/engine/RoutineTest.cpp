/*
 * Drives routines owned by components through simulated time and checks the log that they share
 * with the fixture. Worker's routines append text on either side of a wait, so the entries and
 * their order show what ran, what was cut off and what went on. The tests move time with Advance,
 * after starting, stopping or destroying something, and compare the log before and after a wait
 * falls due.
 */
#include "platform/engine/Tween.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

struct Worker : Component {
    explicit Worker(QStringList* log) : log(log) {}

    // The strings are taken by value because the body resumes after the caller's expression has
    // ended, when a reference to a temporary would dangle.
    Routine Note(QString before, Wait wait, QString after) {
        log->append(before);
        AWAIT(wait);
        log->append(after);
    }

    Routine Run(Routine inner, QString after) {
        AWAIT(std::move(inner));
        log->append(after);
    }

    // The first wait makes the action run in a resumed routine, not within StartRoutine. An action
    // that stops the routine does not cut the running code short: it goes on to the next AWAIT and
    // ends there, even though that wait is for zero seconds.
    Routine Call(Action action) {
        AWAIT(NextFrame());
        action();
        log->append("ran on");
        AWAIT(RealSeconds(0));
        log->append("outlived its stop");
    }

    QStringList* log;
};

struct Routines : EngineTest {
    Worker* NewWorker() { return AddComponent<Worker>(Stage::Persistent(), &log); }
    QStringList log;
};

TEST_F(Routines, RunInsideTheCallUpToTheFirstWaitAndGoOnWhileHidden) {
    Worker* worker = NewWorker();
    worker->StartRoutine(worker->Run(worker->Note("began", Seconds(1), "waited"), "outer"));
    EXPECT_THAT(log, ElementsAre("began"));
    worker->SetActive(false);
    // Fifty-nine frames fall one short of the second. The sixtieth must finish Note and also the
    // routine that awaits it.
    Advance(59.0 / 60);
    EXPECT_EQ(log.size(), 1);
    Advance(1.0 / 60);
    EXPECT_THAT(log, ElementsAre("began", "waited", "outer"));
}

TEST_F(Routines, OnlyRealTimeMovesDuringAPause) {
    Worker* worker = NewWorker();
    Time::Scale = 0;
    worker->After(Seconds(0.5), [&] { log << "game"; });
    worker->After(RealSeconds(0.5), [&] { log << "real"; });
    worker->StartRoutine(FadeTo(worker, 0, {.seconds = 2, .clock = Clock::Real}));
    worker->StartRoutine(ScaleTo(worker, 2, {.seconds = 2}));
    Advance(1);
    EXPECT_THAT(log, ElementsAre("real"));
    // One real second into a fade of two, the opacity is halfway from 1 to 0. ScaleTo names no
    // clock and stands still with the game's.
    EXPECT_NEAR(worker->opacity(), 0.5, 1e-6);
    EXPECT_EQ(worker->scale(), 1);
}

TEST_F(Routines, AStopFromInsideEndsTheWholeChainButNotWhatStartsAfterIt) {
    Worker* worker = NewWorker();
    worker->After(Seconds(0.5), [&] { log << "sibling"; });
    // The order matters: the stop takes the sibling, still pending at 0.5 seconds, while the
    // successor is started after it and survives.
    const Action stop = [&] {
        worker->StopAllRoutines();
        worker->After(Seconds(0.1), [&] { log << "successor"; });
    };
    worker->StartRoutine(worker->Run(worker->Call(stop), "outer"));
    Advance(1);
    EXPECT_THAT(log, ElementsAre("ran on", "successor"));
}

TEST_F(Routines, AnOwnerMayDestroyItselfFromInside) {
    Worker* worker = NewWorker();
    worker->StartRoutine(worker->Run(worker->Call([&] { DestroyImmediate(worker); }), "outer"));
    Advance(1);
    EXPECT_THAT(log, ElementsAre("ran on"));
}

TEST_F(Routines, AwaitingTheRoutineOfADestroyedObjectGoesOnWithoutIt) {
    Worker* waiter = NewWorker();
    Worker* other = NewWorker();
    // The inner routine belongs to the other worker. Its rest is dropped with that worker, and the
    // waiter must resume instead of hanging.
    waiter->StartRoutine(waiter->Run(other->Note("began", Seconds(1), "touched the dead"), "on"));
    Destroy(other);
    Advance(2);
    EXPECT_THAT(log, ElementsAre("began", "on"));
}

struct OthersWaits : Routines {
    Routine Await(OthersWait wait) {
        AWAIT(wait);
        log << (wait.TimedOut() ? "went on alone" : "went on with them");
    }
    Routine Follow(QString what) {
        log << what;
        AWAIT(Seconds(1));
        log << what + " done";
    }
    bool arrived = false;
    int asked = 0;
    std::function<bool()> Arrived() {
        // The count rises with each question, so a test can tell whether anyone still asks.
        return [this] { return ++asked, arrived; };
    }
};

TEST_F(OthersWaits, EndOnArrivalOrOnTheirDeadlineAndThenOnlyAfterWhatFollows) {
    Worker* worker = NewWorker();
    const auto timedOut = [&] { log << "timed out"; };
    worker->StartRoutine(Await(WaitForOthers(Arrived(), 2, timedOut)));
    Advance(1);
    arrived = true;
    Advance(1.0 / 60);
    EXPECT_THAT(log, ElementsAre("went on with them"));

    log.clear();
    arrived = false;
    worker->StartRoutine(Await(WaitForOthers(Arrived(), 2, timedOut)));
    // 119 frames end just before the two seconds, and the next two pass them.
    Advance(119.0 / 60);
    EXPECT_TRUE(log.isEmpty());
    Advance(2.0 / 60);
    // The answer that comes after the deadline counts for nothing.
    arrived = true;
    const int askedBefore = asked;
    Advance(1);
    EXPECT_THAT(log, ElementsAre("timed out", "went on alone"));
    EXPECT_EQ(asked, askedBefore);

    log.clear();
    arrived = false;
    // The deadline of 0.5 passes although game time stands still, but the routine that follows
    // waits for a game second and finishes only once the scale is 1 again.
    Time::Scale = 0;
    worker->StartRoutine(Await(WaitForOthers(Arrived(), 0.5, Follow("bots"))));
    Advance(1);
    EXPECT_THAT(log, ElementsAre("bots"));
    Time::Scale = 1;
    Advance(1);
    EXPECT_THAT(log, ElementsAre("bots", "bots done", "went on alone"));
}

TEST_F(OthersWaits, WhatFollowsEndsWithTheWaiter) {
    Worker* worker = NewWorker();
    worker->StartRoutine(Await(WaitForOthers(Arrived(), 0, Follow("bots"))));
    worker->StopAllRoutines();
    Advance(2);
    EXPECT_THAT(log, ElementsAre("bots"));
}

TEST_F(Routines, CallbacksEndWithTheirOwner) {
    Worker* dead = NewWorker();
    Worker* living = NewWorker();
    Event<int> event;
    const Promise<int> promise;
    // The first listener destroys the second while the event is being raised.
    event.Subscribe(living, [&](int) { DestroyImmediate(dead); });
    // The dead worker's listener comes right after the one that destroys it, so the event has to
    // skip it in the middle of being raised.
    for (Worker* owner : {dead, living}) {
        const auto note = [owner](int value) { owner->log->append(QString::number(value)); };
        event.Subscribe(owner, note);
        promise.GetTask().Then(owner, note);
    }
    event(1);
    Advance(0.1);
    promise.Resolve(2);
    // A promise keeps its first value, so 3 reaches nobody.
    promise.Resolve(3);
    event.Unsubscribe(living);
    event(4);
    EXPECT_THAT(log, ElementsAre("1", "2"));
}

}  // namespace
}  // namespace orvane::test
