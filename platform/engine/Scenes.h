#pragma once

#include <QStringList>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

class QQuickItem;

namespace orvane {

/// Loads scenes, the templates under "Scenes/". A load replaces the current scene with all its
/// screens at the start of the next frame; of several loads in one frame the last counts.
class Scenes {
public:
    /// The scenes of the build; a scene's position is its build index.
    static void SetBuildList(QStringList names) { names_ = std::move(names); }

    /// The task ends, with true, once the scene's components are created.
    static Task<bool> Load(int buildIndex);
    static Task<bool> Load(const QString& name);

    /// -1 and "" before the first load.
    static int ActiveIndex() { return active_; }
    static QString ActiveName() { return names_.value(active_); }
    static bool IsLoading() { return wanted_ >= 0; }

    /// Raised after each load, before the new scene's components start.
    static inline Event<> OnSceneLoaded;

private:
    static void LoadWanted();

    static inline QStringList names_;
    static inline int active_ = -1, wanted_ = -1;
    static inline Promise<bool> loaded_;
    static inline Ref<QQuickItem> root_;
};

}  // namespace orvane
