/*
 * Keeps the three balances in static integers and reaches them through Balance, which maps a
 * currency to its integer, or to null for None. CreditUnseen raises the balance and unseen_ by the
 * same amount; Shown subtracts unseen_ until Reveal takes the amount out again. Changes reach the
 * preferences only through SavePrefs.
 */
#include "foundation/wallet/Global.h"

#include "foundation/popups/PopupUI.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/StringFormatMethods.h"
#include "platform/device/social/SocialNetwork.h"
#include "platform/engine/Resources.h"

namespace orvane {
namespace {

// Indexed by the value of CurrencyType, so the order must match the enum.
const QStringList kCurrencyNames{"None", "Cash", "Coins", "Rupees"};

void PlayCoinSound() { SoundController::PlaySoundWithSource("CoinWin", "Coins"); }

}  // namespace

void Global::Awake() {
    Instance = this;
    LoadPrefs();
}

void Global::Start() { SocialNetwork::Initialize(SocialNetwork::ActivateApp); }

void Global::LoadPrefs() {
    Coins = AppPrefs::GetInt("Coins", 100);
    Cash = AppPrefs::GetInt("Cash", 1000);
    Rupees = AppPrefs::GetInt("Rupees", 0);
}

bool Global::SavePrefs() {
    AppPrefs::SetInt("Coins", Coins);
    AppPrefs::SetInt("Cash", Cash);
    AppPrefs::SetInt("Rupees", Rupees);
    return AppPrefs::Flush();
}

int* Global::Balance(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Cash:
            return &Cash;
        case CurrencyType::Coins:
            return &Coins;
        case CurrencyType::Rupees:
            return &Rupees;
        default:
            return nullptr;
    }
}

bool Global::CanDebitCurrency(CurrencyType currency, int amount) {
    const int* balance = Balance(currency);
    // A negative amount is refused, since subtracting it would raise the balance.
    return balance && amount >= 0 && *balance >= amount;
}

bool Global::DebitCurrency(CurrencyType currency, int amount) {
    if (!CanDebitCurrency(currency, amount)) return false;
    *Balance(currency) -= amount;
    PlayCoinSound();
    return true;
}

int Global::Add(CurrencyType currency, int amount) {
    int* balance = Balance(currency);
    if (!balance) return 0;
    // The sum is made in 64 bits and clamped, so less than the amount may be added: at INT_MAX -
    // 10, a credit of 25 adds 10 and returns 10.
    const int before = *balance;
    *balance = static_cast<int>(std::clamp<qint64>(qint64{*balance} + amount, 0, INT_MAX));
    return *balance - before;
}

void Global::CreditCurrency(CurrencyType currency, int amount) {
    PlayCoinSound();
    Add(currency, amount);
}

Global::Unseen Global::CreditUnseen(CurrencyType currency, int amount) {
    Unseen credit;
    credit.currency_ = currency;
    // Holds what was really added, not what was asked, so that Reveal takes out exactly what went
    // into unseen_.
    credit.amount_ = Add(currency, amount);
    credit.pending_ = true;
    unseen_[static_cast<int>(currency)] += credit.amount_;
    return credit;
}

int Global::Shown(CurrencyType currency) {
    const int* balance = Balance(currency);
    // A debit may spend a credit not revealed yet. With a balance of 50, 30 of it unseen, a debit
    // of 40 leaves 10 - 30, which shows as 0.
    return balance ? std::max(0, *balance - unseen_[static_cast<int>(currency)]) : 0;
}

Global::Unseen& Global::Unseen::operator=(Unseen&& other) noexcept {
    if (this == &other) return *this;
    // Reveals the credit held so far, whose amount would otherwise stay in unseen_ for good.
    // Clearing the other's flag below keeps its destructor from revealing the moved credit a
    // second time.
    Reveal();
    currency_ = other.currency_;
    amount_ = other.amount_;
    pending_ = std::exchange(other.pending_, false);
    return *this;
}

void Global::Unseen::Reveal() {
    if (!std::exchange(pending_, false)) return;
    unseen_[static_cast<int>(currency_)] -= amount_;
    PlayCoinSound();
}

void Global::DebitCurrencyWithConfirmation(CurrencyType currency, int amount,
                                           std::function<void(bool)> callback) {
    if (currency == CurrencyType::None) return;
    if (!CanDebitCurrency(currency, amount)) return Invoke(callback, false);
    // The debit runs on confirmation and checks the balance again, so the callback can still get
    // false if the money was spent while the pop-up was open.
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupSpendMoney))
        shown->SetCurrencyData("Spend " + StringFormatMethods::CommaFormatted(amount),
                               GetSprite(currency),
                               [=] { Invoke(callback, DebitCurrency(currency, amount)); });
}

QUrl Global::GetSprite(CurrencyType currency) {
    return Balance(currency) ? resources::Sprite("Currency/" + GetName(currency)) : QUrl();
}

QString Global::GetName(CurrencyType currency) {
    return kCurrencyNames.value(static_cast<int>(currency), "None");
}

Global::CurrencyType Global::FromName(const QString& name) {
    // An unknown name has index -1, which is raised to 0, the value of None.
    return static_cast<CurrencyType>(std::max<qsizetype>(kCurrencyNames.indexOf(name), 0));
}

}  // namespace orvane
