#pragma once

#include <QUrl>

#include "platform/engine/Component.h"

namespace orvane {

/// The player's wallet. Credits and debits change only the balances in memory.
class Global : public Component {
public:
    enum class CurrencyType { None, Cash, Coins, Rupees };

    static inline Ref<Global> Instance;
    static inline int Coins = 0, Cash = 0, Rupees = 0;

    static void LoadPrefs();
    /// Stores the balances and queues the write of the preference file. False when the data
    /// folder cannot be used; a failed write keeps the previous file.
    static bool SavePrefs();

    static bool CanDebitCurrency(CurrencyType currency, int amount);
    /// False, and nothing changes, when the balance does not cover the amount.
    static bool DebitCurrency(CurrencyType currency, int amount);
    /// A balance stops at the largest integer.
    static void CreditCurrency(CurrencyType currency, int amount);
    /// Asks first. The callback gets whether the amount was taken, and nothing after a "No".
    static void DebitCurrencyWithConfirmation(CurrencyType currency, int amount,
                                              std::function<void(bool)> callback);

    /// The currency's icon; empty for None.
    static QUrl GetSprite(CurrencyType currency);
    /// "None", "Cash", "Coins" or "Rupees".
    static QString GetName(CurrencyType currency);
    /// The currency of that name; None for any other text.
    static CurrencyType FromName(const QString& name);

protected:
    void Awake() override;
    void Start() override;

private:
    static int* Balance(CurrencyType currency);
};

}  // namespace orvane
