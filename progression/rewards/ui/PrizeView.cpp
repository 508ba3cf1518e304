/*
 * Displays a prize by filling the one widget that suits its kind and hiding the others. Each case
 * sets the content first and then calls ShowOnly, so the view becomes active with the new prize
 * already in place. Currencies and items are captioned with their own names, the other kinds with
 * a fixed label.
 */
#include "progression/rewards/ui/PrizeView.h"

#include "foundation/text/StringFormatMethods.h"

namespace orvane {

void PrizeView::Show(const Prize& prize) {
    VisitPrize(
        prize,
        [this](const CurrencyPrize& won) {
            currencyText = StringFormatMethods::CommaFormatted(won.amount);
            currencyIcon = Global::GetSprite(won.currency);
            ShowOnly(currencyObject, Global::GetName(won.currency));
        },
        [this](const ItemInfo* won) {
            inventoryItem->SetItem(won);
            ShowOnly(inventoryItem, won->name);
        },
        [this](const ChatMessageInfo* won) {
            chatMessage->SetMessage(won);
            ShowOnly(chatMessage, "Quick-chat message");
        },
        [this](const DeckBackInfo* won) {
            deckBack->SetDeckBack(won);
            ShowOnly(deckBack, "Deck back");
        },
        [this](const EmoticonInfo* won) {
            emoticon->SetEmoticon(won);
            ShowOnly(emoticon, "Emoticon");
        },
        [this](const ProfileAvatarInfo* won) {
            avatar->SetAvatarInfo(won);
            ShowOnly(avatar, "Avatar");
        });
}

void PrizeView::ShowOnly(QQuickItem* display, const QString& name) {
    // Every display must be listed here; one left out would stay visible when the view is reused
    // for another kind of prize.
    const QList<QQuickItem*> displays{avatar,   chatMessage,   deckBack,
                                      emoticon, inventoryItem, currencyObject};
    for (QQuickItem* each : displays) each->setVisible(each == display);
    shown_ = display;
    // "Deck back" is shown as "DECK BACK".
    caption = name.toUpper();
    SetActive(true);
}

}  // namespace orvane
