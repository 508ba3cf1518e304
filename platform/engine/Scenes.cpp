/*
 * Defers a scene change to one posted LoadWanted, which destroys the old scene and builds the last
 * one asked for. Valid requests made before it runs share one promise, so they all get that last
 * scene's result.
 */
#include "platform/engine/Scenes.h"

#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

namespace orvane {

Task<bool> Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= names_.size()) {
        Log::Error(QString("No scene has the build index %1.").arg(buildIndex));
        return Task<bool>::Done(false);
    }
    if (!IsLoading()) {
        loaded_ = {};
        Loop::Post(LoadWanted);
    }
    wanted_ = buildIndex;
    return loaded_.GetTask();
}

Task<bool> Scenes::Load(const QString& name) { return Load(names_.indexOf(name)); }

void Scenes::LoadWanted() {
    if (root_) {
        // Kept because root_ reads as null once the object is destroyed.
        QQuickItem* old = root_;
        DestroyImmediate(old);
        old->setParentItem(nullptr);
    }
    // A copy, since a handler of OnSceneLoaded may call Load, which replaces loaded_.
    const Promise<bool> loaded = loaded_;
    active_ = std::exchange(wanted_, -1);
    root_ = Stage::AddLayer(Stage::SceneLayer(), ActiveName());
    QQuickItem* content = Stage::AddLayer(root_, "Content");
    Stage::AddLayer(root_, kRootCanvas);
    const bool created = Instantiate("Scenes/" + ActiveName(), content) != nullptr;
    Log::Info("Scene " + ActiveName());
    OnSceneLoaded();
    loaded.Resolve(created);
}

}  // namespace orvane
