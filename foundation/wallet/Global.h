#pragma once

#include <QUrl>
#include <array>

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

    class Unseen;
    /// Credits now, so that the next save holds it, while the shown balance and the coin sound
    /// wait for the player to see what paid it: until the result is revealed or ends.
    [[nodiscard]] static Unseen CreditUnseen(CurrencyType currency, int amount);
    /// The balance as the player should see it: the balance less the credits not revealed yet.
    static int Shown(CurrencyType currency);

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
    /// Adds with a cap at the largest integer, and gives what was added.
    static int Add(CurrencyType currency, int amount);

    /// By currency, the sum of the credits not revealed yet.
    static inline std::array<int, 4> unseen_{};
};

/// A credit that the player has not seen yet. Moving it hands on the duty to reveal it.
class Global::Unseen {
public:
    Unseen() = default;
    Unseen(Unseen&& other) noexcept { *this = std::move(other); }
    Unseen& operator=(Unseen&& other) noexcept;
    ~Unseen() { Reveal(); }

    /// Shows the credit in the balance and plays its sound; then nothing more.
    void Reveal();

private:
    friend class Global;
    CurrencyType currency_ = CurrencyType::None;
    int amount_ = 0;
    bool pending_ = false;
};

}  // namespace orvane
