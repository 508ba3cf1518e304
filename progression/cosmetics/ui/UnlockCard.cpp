#include "progression/cosmetics/ui/UnlockCard.h"

#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"

namespace orvane {

void UnlockCard::Offer(const CosmeticInfo& entry, const QString& noun, Source source,
                       Action onSuccess) {
    if (source != Source::Shop) {
        const QString where = source == Source::Events
                                  ? "in Events. Play Special Events to get it."
                                  : "by rewards. Use scratch cards to get rewards.";
        description =
            QString("This %1 is not available for purchase. This %1 can only be unlocked %2")
                .arg(noun, where);
        return;
    }
    currency_ = entry.currency;
    cost_ = entry.cost;
    noun_ = noun;
    onSuccessCallback = std::move(onSuccess);
    buttonText = StringFormatMethods::CommaFormatted(cost_);
    priceImage = Global::GetSprite(currency_);
    description =
        QString("Unlock this %1 with \n%2 %3?").arg(noun, *buttonText, Global::GetName(currency_));
}

void UnlockCard::OnButtonPressed(const QString& name) {
    if (name == "Purchase") OnPurchasePressed();
    if (name == "Close") OnClosePressed();
}

void UnlockCard::OnPurchasePressed() {
    if (Global::DebitCurrency(currency_, cost_)) {
        OnClosePressed();
        Invoke(onSuccessCallback);
        return;
    }
    ShowNotEnough(currency_, "unlock this " + noun_, Guard(this, [this] { OnClosePressed(); }));
}

void UnlockCard::OnClosePressed() {
    // The pop-up lives to the end of the frame, and a second press in it must not pay again.
    setEnabled(false);
    Destroy(FindInParents<ScreenBase>(this));
}

}  // namespace orvane
