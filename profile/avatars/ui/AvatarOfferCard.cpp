/*
 * Keeps the terms of one offer until a button is pressed, then debits the price, runs the callback
 * and closes the screen around the card. A player who cannot pay gets the not-enough pop-up
 * instead.
 */
#include "profile/avatars/ui/AvatarOfferCard.h"

#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"

namespace orvane {

void AvatarOfferCard::Offer(const QString& noun, Global::CurrencyType currency, int cost,
                            QObject* seller, Action onSuccess) {
    noun_ = noun;
    currency_ = currency;
    cost_ = cost;
    seller_ = seller;
    onSuccessCallback = std::move(onSuccess);
    buttonText = StringFormatMethods::CommaFormatted(cost);
    priceImage = Global::GetSprite(currency);
    description =
        QString("Unlock this %1 with \n%2 %3?").arg(noun, *buttonText, Global::GetName(currency));
}

void AvatarOfferCard::OnButtonPressed(const QString& name) {
    if (name == "Purchase") OnPurchasePressed();
    if (name == "Close") OnClosePressed();
}

void AvatarOfferCard::OnPurchasePressed() {
    // With the seller gone, the card closes before anything is debited.
    if (!seller_) return OnClosePressed();
    if (Global::DebitCurrency(currency_, cost_)) {
        // Runs before the close, which destroys the screen that holds this card.
        Invoke(onSuccessCallback);
        return OnClosePressed();
    }
    ShowNotEnough(currency_, "unlock this " + noun_, Guard(this, [this] { OnClosePressed(); }));
}

}  // namespace orvane
