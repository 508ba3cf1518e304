#pragma once

#include "platform/engine/Json.h"
#include "platform/engine/Revision.h"
#include "profile/avatars/AvatarFrameInfo.h"

namespace orvane {

/// The catalogue of avatar frames, and which of them the player owns and wears.
class AvatarFrameHandler : public Component {
public:
    static inline Ref<AvatarFrameHandler> Instance;

    /// Without `showAllOrVip`, the frames that only rewards give are left out.
    QList<const AvatarFrameInfo*> GetAvatarFrames(bool showAllOrVip) const;
    /// Null for an id that no frame has.
    const AvatarFrameInfo* GetFrame(int id) const;

    bool IsPurchased(const AvatarFrameInfo* frame) const;
    /// Makes it the player's. The caller saves.
    void PurchaseFrame(int id);

    bool IsSelected(const AvatarFrameInfo* frame) const { return frame->id == selected; }
    const AvatarFrameInfo* GetSelectedFrame() const { return GetFrame(selected); }
    void Select(int id) { changes_.Set(selected, id); }
    /// Moves with every change of what is owned or worn.
    const Revision& Changes() const { return changes_; }

    Json GetPurchasedData(Json data = {}) const;
    bool SetPurchasedData(const Json& data, int serializationVersion);

protected:
    void Awake() override;

private:
    AvatarFrameInfoScriptable catalogue_;
    // Every change goes through changes_.
    int selected = 0;
    QList<int> unlocked;
    Revision changes_;
};

}  // namespace orvane
