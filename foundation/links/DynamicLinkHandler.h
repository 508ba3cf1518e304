#pragma once

#include <QHash>

#include "foundation/BuildSettings.h"
#include "platform/engine/Component.h"

namespace orvane {

/// Makes the links by which a player invites others, and takes in the link that opened the game.
class DynamicLinkHandler : public Component {
public:
    using LinkCallback = std::function<void(const QString&)>;

    static inline Ref<DynamicLinkHandler> Instance;

    /// Who sent the last invitation link; empty when there was none.
    QString InviterUserId;

    /// The callback gets the short link, or the long one when it cannot be shortened. It may come
    /// inside the call, or outlive its caller: wrap it in Guard.
    void GenerateDynamicLink(const QString& userId, LinkCallback callback);

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    Routine GenerateLink(QString userId, LinkCallback callback);
    QString LongLink(const QString& userId) const;
    void OnDynamicLink(const QString& link);

    const QString BaseLink = build_settings::ShortLinkDomain();
    const QString DeepLink = build_settings::kInvitationDeepLink;
    const QString BundleID = build_settings::kBundleId;
    const QString AppStoreID = build_settings::kAppStoreId;
    QHash<QString, QString> generatedShortLinks;
};

}  // namespace orvane
