#pragma once

#include "platform/engine/Component.h"
#include "progression/cosmetics/CosmeticInfo.h"

namespace orvane {

/// The body of every unlock pop-up: it names the price, takes it, and closes the pop-up around it.
class UnlockCard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, description)
    /// Empty for an entry that is not for sale, which hides the price button.
    STATE(QString, buttonText)
    STATE(QUrl, priceImage)

    enum class Source { Shop, Rewards, Events };
    static Source SourceOf(const EarnableInfo& entry) {
        return entry.isEarneable ? Source::Rewards : Source::Shop;
    }

    /// `noun` is what the texts call the entry. The action runs once the price is paid.
    void Offer(const CosmeticInfo& entry, const QString& noun, Source source, Action onSuccess);

    void OnButtonPressed(const QString& name) override;
    void OnPurchasePressed();
    void OnClosePressed();

private:
    Global::CurrencyType currency_ = Global::CurrencyType::None;
    int cost_ = 0;
    QString noun_;
    Action onSuccessCallback;
};

}  // namespace orvane
