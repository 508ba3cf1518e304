/*
 * Writes the offer's text, takes the payment and closes the surrounding pop-up. Offer stores
 * price, noun and action and calls Describe; the Purchase button then debits the currency and, if
 * that succeeds, closes the pop-up and runs the action.
 */
#include "progression/cosmetics/ui/UnlockCard.h"

#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"

namespace orvane {

void UnlockCard::Describe(Source source) {
    const QString notForSale =
        QString("This %1 is not available for purchase. This %1 can only be unlocked ").arg(noun_);
    switch (source) {
        case Source::Shop:
            // Only this case sets a button text and a price icon; the other sources have nothing
            // to buy.
            buttonText = StringFormatMethods::CommaFormatted(cost_);
            priceImage = Global::GetSprite(currency_);
            description = QString("Unlock this %1 with \n%2 %3?")
                              .arg(noun_, *buttonText, Global::GetName(currency_));
            break;
        case Source::Rewards:
            description = notForSale + "by rewards. Use scratch cards to get rewards.";
            break;
        case Source::Events:
            description = notForSale + "in Events. Play Special Events to get it.";
            break;
        case Source::Collections:
            description =
                "This avatar frame is a part of some reward collection. When available, Compete in "
                "specific event or season pass to get this frame.";
            break;
    }
}

void UnlockCard::OnButtonPressed(const QString& name) {
    if (name == "Purchase") OnPurchasePressed();
    if (name == "Close") OnClosePressed();
}

void UnlockCard::OnPurchasePressed() {
    if (Global::DebitCurrency(currency_, cost_)) {
        // Closing comes first, so the card is already disabled when the action runs. The card
        // still exists then, and with it the stored action.
        OnClosePressed();
        Invoke(onSuccessCallback);
        return;
    }
    // After a failed debit the action does not run, and the offer stays open until the closing
    // action passed here is called.
    ShowNotEnough(currency_, "unlock this " + noun_, Guard(this, [this] { OnClosePressed(); }));
}

void UnlockCard::OnClosePressed() {
    // The pop-up lives to the end of the frame, and a second press in it must not pay again.
    setEnabled(false);
    Destroy(FindInParents<ScreenBase>(this));
}

}  // namespace orvane
