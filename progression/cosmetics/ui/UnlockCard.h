#pragma once

#include "foundation/wallet/Global.h"
#include "platform/engine/Component.h"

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

    enum class Source { Shop, Rewards, Events, Collections };
    template <class Info>
    static Source SourceOf(const Info& entry) {
        return entry.isEarneable ? Source::Rewards : Source::Shop;
    }

    /// `noun` is what the texts call the entry. The action runs once the price is paid.
    template <class Info>
    void Offer(const Info& entry, const QString& noun, Source source, Action onSuccess) {
        currency_ = entry.currency;
        cost_ = entry.cost;
        noun_ = noun;
        onSuccessCallback = std::move(onSuccess);
        Describe(source);
    }

    void OnButtonPressed(const QString& name) override;
    void OnPurchasePressed();
    void OnClosePressed();

private:
    void Describe(Source source);

    Global::CurrencyType currency_ = Global::CurrencyType::None;
    int cost_ = 0;
    QString noun_;
    Action onSuccessCallback;
};

}  // namespace orvane
