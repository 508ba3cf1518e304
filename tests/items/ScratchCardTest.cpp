/*
 * Drives scratch cards from the inventory through the coating to the prize. Opening a card costs
 * nothing; the first touch of foil over the prize takes the card and its price and pays the prize
 * in one step, while the title bar holds back a cash prize until the foil reveals it. Tests that
 * need a certain prize search for a seed whose first random value draws it and set it again just
 * before Scratch. Two tests use a device of their own, so that they can kill and restart the app.
 */
#include "foundation/text/StringFormatMethods.h"
#include "platform/engine/Random.h"
#include "progression/items/scratch/ScratchCardUnlockUI.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"
#include "tests/support/Device.h"

namespace orvane::test {
namespace {

class Scratching : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Hold(*this, {"S1", "G1", "L1"});
        // 250 cash is exactly the price of G, and 149 coins are one short of the 150 that L costs.
        SetWallet(250, 149);
        Press("Options");
    }

    /// The colour at an offset from the coating's middle.
    QColor Pixel(QPointF offset) {
        const QQuickItem* coating = ScratchCardUnlockUI::Instance->scratch;
        const std::string path = dataDir_.Path() / "shot.png";
        Shot(path);
        // The scene point is used as a pixel of the picture, so the shot has to be at the scene's
        // scale.
        const QPointF point = coating->mapToScene(coating->boundingRect().center() + offset);
        return QImage(QString::fromStdString(path)).pixelColor(point.toPoint());
    }
};

TEST_F(Scratching, NothingIsSpentUntilThePrizeIsTouched) {
    const Json before = Belongings(*this);
    Press("Item:L");
    EXPECT_TRUE(Shows("SCRATCH - 150"));
    Press("Scratch");
    EXPECT_TRUE(Shows("You don't have enough coins to scratch this card."));
    Press("No");

    OpenScratchCard(*this, "G");
    // The two corners lie outside the prize, so scratching them spends nothing and Close leaves
    // the card held.
    for (const double corner : {0, 1})
        ScratchCardUnlockUI::Instance->scratch->ScratchAt(corner, corner);
    Press("Close");
    EXPECT_FALSE(HasScreen("ScratchCardUnlockUI"));
    EXPECT_EQ(Belongings(*this), before);
}

TEST_F(Scratching, FoilComesOffUnderThePointerAndCloseFinishesTheCard) {
    OpenScratchCard(*this, "G");
    const Json before = Belongings(*this);
    const QPointF rubbed(380, -380), spared(380, 380);
    // Sampled before the drag, to show that the far corner keeps its foil.
    const QColor foil = Pixel(spared);
    EXPECT_GT(Pixel(rubbed).lightness(), 120);
    Drag("Coating", {{rubbed.x(), rubbed.y()}});
    Advance(0.7);
    EXPECT_LT(Pixel(rubbed).lightness(), 70);
    EXPECT_EQ(Pixel(spared), foil);

    EXPECT_EQ(Held(*this, 'G'), 0);
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(CanTap("Ok"));
    // The card, its price and its prize go together, so that a kill cannot part them.
    const Json paid = Belongings(*this);
    EXPECT_NE(paid, before);
    // On a started card Close uncovers the prize instead of leaving, and Ok then ends it without a
    // second payment.
    Press("Close");
    Press("Ok");
    EXPECT_FALSE(HasScreen("ScratchCardUnlockUI"));
    EXPECT_EQ(Belongings(*this), paid);
}

TEST_F(Scratching, PaysTheAmountThatItShowsOnce) {
    const auto drawsTopCash = [](unsigned seed) {
        Random::Seed(seed);
        // The top 30 thousandths of a silver card are the 2000 cash.
        return Random::Value() > 0.97;
    };
    unsigned seed = 0;
    while (!drawsTopCash(seed)) ++seed;
    Press("Item:S");
    // The prize is drawn on Scratch, so the seed is set after the earlier press.
    Random::Seed(seed);
    Press("Scratch");
    RubThePrize(*this);
    EXPECT_TRUE(Shows("2,000"));
    Press("Ok");
    EXPECT_EQ(Cash(), 2250);
    EXPECT_FALSE(CanTap("Item:S"));
}

TEST_F(Scratching, TheTitleBarShowsACashPrizeWhenTheFoilRevealsIt) {
    // The silver card is free to scratch; the golden one costs 250 cash, which shows at once.
    const struct {
        const char* card;
        int grade, price;
    } cards[] = {{"S", 0, 0}, {"G", 1, 250}};
    for (const auto& [card, grade, price] : cards) {
        SCOPED_TRACE(card);
        unsigned seed = 0;
        const auto drawsCash = [&] {
            // Counting up before the draw leaves the matching seed in the variable for use below.
            Random::Seed(++seed);
            const PrizeDraw draw = DrawScratchPrize(grade, Random::Value());
            return draw.kind == PrizeKind::Currency &&
                   draw.money.currency == Global::CurrencyType::Cash;
        };
        while (!drawsCash()) {
        }
        SetWallet(5000, 149);
        Hold(*this, {std::string(card) + "1"});
        Press("Item:" + std::string(card));
        Random::Seed(seed);
        Press("Scratch");
        WaitForControl("Coating");
        ASSERT_TRUE(Shows("CASH"));
        EXPECT_EQ(ShownCash(*this), "5,000");

        CoinSound("Button");
        Tap("Coating");
        const std::string beforePrize =
            StringFormatMethods::CommaFormatted(5000 - price).toStdString();
        // The price shows at once, as 4,750 for the golden card, while the prize is still left
        // out.
        EXPECT_EQ(ShownCash(*this), beforePrize);
        // The free card changes nothing in the counter, so the mark must still be there.
        EXPECT_EQ(CoinSound(), price ? "CoinWin" : "Button");
        // Saved as paid, price and prize in one.
        const int paid = Cash();
        EXPECT_GT(paid, 5000 - price);
        CoinSound("Button");
        Drag("Coating", {{100, 0}});
        EXPECT_EQ(ShownCash(*this), beforePrize);
        EXPECT_EQ(CoinSound(), "Button");

        RubThePrize(*this);
        ASSERT_TRUE(CanTap("Ok"));
        EXPECT_EQ(ShownCash(*this), StringFormatMethods::CommaFormatted(paid).toStdString());
        EXPECT_EQ(CoinSound(), "CoinWin");
        EXPECT_EQ(Cash(), paid);
        Press("Ok");
    }
}

TEST_F(Scratching, OnlyTheFoilOverAWidePrizeCountsAsTouchingIt) {
    const auto drawsMessage = [](unsigned seed) {
        Random::Seed(seed);
        const double draw = Random::Value();
        // This is the silver card's message band, the 300 thousandths just below its cash.
        return draw > 0.4 && draw <= 0.7;
    };
    unsigned seed = 0;
    while (!drawsMessage(seed)) ++seed;
    // Points of the coating from its bottom left corner: above the message the foil still hides
    // nothing but the background, beside its end it hides the message.
    const struct {
        QPointF point;
        bool touchesPrize;
    } touches[] = {{{0.5, 0.76}, false}, {{0.89, 0.54}, true}};
    for (const auto& [point, touchesPrize] : touches) {
        Press("Item:S");
        Random::Seed(seed);
        Press("Scratch");
        ASSERT_TRUE(Shows("QUICK-CHAT MESSAGE"));
        ScratchCardUnlockUI::Instance->scratch->ScratchAt(point.x(), point.y());
        Advance(0.1);
        EXPECT_EQ(Held(*this, 'S'), touchesPrize ? 0 : 1) << point.x() << ", " << point.y();
        // The first touch spends nothing, so closing keeps the one card for the second touch,
        // which does spend it.
        if (!touchesPrize) Press("Close");
    }
}

TEST(ScratchCardRestart, AStartedCardPaysEvenWhenTheAppIsKilled) {
    Device device;
    device.ReachMenu();
    Hold(device, {"L1"});
    // Just enough for L, so no coins are left once the tap has paid.
    device.SetWallet(0, 150);
    device.Press("Options");
    OpenScratchCard(device, "L");
    const Json before = Belongings(device);
    device.Tap("Coating");
    // Read after a single tap, without Close or Ok; this is the state that the restart must bring
    // back.
    const Json started = Belongings(device);

    device.Kill();
    device.Restart();
    device.ReachMenu();
    EXPECT_EQ(Held(device, 'L'), 0);
    EXPECT_EQ(device.Coins(), 0);
    EXPECT_EQ(Belongings(device), started);
    EXPECT_NE(started, before);
}

TEST(ScratchCardRestart, ACashPrizeKeptThroughAKillShowsInTheTitleBar) {
    Device device;
    device.ReachMenu();
    Hold(device, {"S1"});
    device.SetWallet(5000, 0);
    device.Press("Options");
    // Until a card hides cash: one that is closed untouched costs nothing.
    for (int opened = 0; opened < 40; ++opened) {
        // Silver hides cash in 300 of 1000 draws, so forty misses in a row have a chance below one
        // in a million.
        OpenScratchCard(device, "S");
        if (device.Shows("CASH")) break;
        device.Press("Close");
    }
    ASSERT_TRUE(device.Shows("CASH"));
    device.Tap("Coating");
    device.Advance(0.1);
    const int paid = device.Cash();
    ASSERT_GT(paid, 5000);

    device.Kill();
    device.Restart();
    device.ReachMenu();
    EXPECT_EQ(device.Cash(), paid);
    // After the restart nothing is held back any more, and the title bar shows the whole amount.
    EXPECT_TRUE(device.Shows(StringFormatMethods::CommaFormatted(paid).toStdString()));
}

}  // namespace
}  // namespace orvane::test
