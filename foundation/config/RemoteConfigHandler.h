#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// Applies the operator's remote configuration: offers or forces an update, announces news, and
/// copies tuning values to their owners.
class RemoteConfigHandler : public Component {
public:
    static inline Ref<RemoteConfigHandler> Instance;
    static inline const QString GameVersion = QStringLiteral("1.3.7");

    /// Fetches and applies the values. When the fetch fails, those known from before are applied.
    void Fetch();
    void HandleGameUpdate();
    /// Starts the news download, at most once in a run.
    void HandleNews();
    /// Opens the game's page in the store.
    static void OpenGameLink();

protected:
    void Awake() override { Instance = this; }

private:
    Routine FetchAndApply();
    static void CopySettings();

    static inline bool newsShown = false;
};

/// Compares by dotted numbers: 1.3.10 is newer than 1.3.7, and 1.3.7.0 is not.
bool IsNewerVersion(const QString& version, const QString& than);

}  // namespace orvane
