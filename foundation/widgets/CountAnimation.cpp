/*
 * Moves a label from its present number to a target. SetFinal only records the target; Update sees
 * that it differs from start and launches Count, which rewrites the label each frame and then
 * reports the finish.
 */
#include "foundation/widgets/CountAnimation.h"

namespace orvane {

void CountAnimation::SetStart(int value, const QString& newPrefix, const QString& newPostfix) {
    prefix = newPrefix;
    postfix = newPostfix;
    JumpTo(value);
}

void CountAnimation::SetFinal(int value) {
    final = value;
    if (!IsActive()) JumpTo(value);
}

void CountAnimation::JumpTo(int value) {
    // A count that went on would end on its own, older number.
    StopAllRoutines();
    // The stopped routine can no longer clear the flag itself, and Update would start no further
    // count.
    isRunning = false;
    start = final = value;
    Show(value);
}

void CountAnimation::Update() {
    // Start takes the target's value at once, so one target starts one count. A target set
    // meanwhile waits for isRunning to fall, then counts on from the earlier target.
    if (start != final && !isRunning) StartRoutine(Count(std::exchange(start, final), final));
}

Routine CountAnimation::Count(int from, int to) {
    isRunning = true;
    const double distance = static_cast<double>(to) - from;
    // A distance of 5 takes 0.5 seconds; 50 would take 5 and is held to 1.
    const double duration = std::clamp(std::abs(distance) / 10, 0.1, 1.0);
    for (double elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        Show(static_cast<qint64>(from + distance * elapsed / duration));
        AWAIT(NextFrame());
    }
    Show(to);
    isRunning = false;
    Invoke(OnAnimationFinish);
}

void CountAnimation::Show(qint64 value) {
    label = prefix + (formatter ? formatter(value) : QString::number(value)) + postfix;
}

}  // namespace orvane
