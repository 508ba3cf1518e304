#pragma once

#include "foundation/screens/BaseUI.h"
#include "foundation/wallet/Global.h"

namespace orvane {

/// The price and the purchase that the cards of a locked avatar and of a locked frame share.
class AvatarOfferCard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, description)
    /// Empty hides the purchase button.
    STATE(QString, buttonText)
    STATE(QUrl, priceImage)

    /// `noun` is what the texts call the thing. The offer holds as long as `seller` lives.
    void Offer(const QString& noun, Global::CurrencyType currency, int cost, QObject* seller,
               Action onSuccess);

    void OnPurchasePressed();
    void OnClosePressed() { DestroyImmediate(FindInParents<ScreenBase>(this)); }
    void OnButtonPressed(const QString& name) override;

private:
    QString noun_;
    Global::CurrencyType currency_ = Global::CurrencyType::None;
    int cost_ = 0;
    Ref<QObject> seller_;
    Action onSuccessCallback;
};

}  // namespace orvane
