#pragma once

#include "foundation/popups/PopupUI.h"
#include "foundation/wallet/Global.h"

namespace orvane {

/// Says that a balance is too low for a purpose, such as "spin the wheel".
inline void ShowNotEnough(Global::CurrencyType currency, const QString& purpose, Action no = {}) {
    const QString name = Global::GetName(currency);
    PopupUI* popup = PopupUI::ShowUI(PopupType::Popup);
    if (!popup) return;
    // It asks nothing, so the template's "NO" and "YES" would make no sense.
    popup->setProperty("noText", "CANCEL");
    popup->setProperty("yesText", "OK");
    popup->SetData("NOT ENOUGH " + name.toUpper(),
                   "You don't have enough " + name.toLower() + " to " + purpose + ".", {},
                   std::move(no));
}

}  // namespace orvane
