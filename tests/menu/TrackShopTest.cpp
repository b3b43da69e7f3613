// The track shop: each track's buy button against the money one below, at and above its price,
// and what a purchase does to the money and to the other tracks from the next frame on.
#include <gtest/gtest.h>

#include <string>

#include "game/core/PrefsKeys.h"
#include "tests/menu/MenuTestBase.h"

namespace menutest {
namespace {

namespace keys = game::keys;

// money is the balance stored before the menu opens, and buyable is the state expected of that
// track's buy button.
struct ShopCase {
    std::string name;
    int track;  // 2..7
    int32_t money;
    bool buyable;
};

// Gives three cases for each of the six tracks, such as 4999, 5000 and 5001 for track 2. The
// prices are written out here, so a changed price in the game makes the tests fail.
std::vector<ShopCase> shopCases() {
    const int32_t prices[] = {5000, 12000, 22000, 35000, 42000, 60000};
    std::vector<ShopCase> out;
    for (int t = 2; t <= 7; ++t) {
        // The price list starts at track 2, so track 7 reads index 5.
        const int32_t p = prices[t - 2];
        const std::string n = "Track" + std::to_string(t);
        out.push_back({n + "_OneBelow", t, p - 1, false});
        out.push_back({n + "_AtPrice", t, p, true});
        out.push_back({n + "_Above", t, p + 1, true});
    }
    return out;
}

class TrackShopButtons : public MenuTestBase, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(TrackShopButtons, BuyableExactlyFromThePrice) {
    const ShopCase& c = GetParam();
    // The money must be in place before openMenu, whose single frame sets the buttons.
    store(keys::kMoneyAmount, c.money);
    openMenu();
    const std::string t = std::to_string(c.track);
    EXPECT_EQ(button("ButtonBuyTrack" + t).interactable, c.buyable);
    // The locked look is checked only for an affordable track, because the menu leaves the track
    // button and unlock text as they were while the track cannot be bought.
    if (c.buyable) {
        EXPECT_FALSE(button("ButtonTrack" + t).interactable);
        EXPECT_TRUE(active("TextUnlock" + t));
    }
    EXPECT_EQ(text("TextMoney"), "$" + std::to_string(c.money));
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, TrackShopButtons, ::testing::ValuesIn(shopCases()),
                         [](const auto& info) { return info.param.name; });

// moneyAfter is money less the track's price: track 5 from 99999 leaves 99999 - 35000 = 64999.
struct PurchaseCase {
    std::string name;
    int track;
    int32_t money;
    int32_t moneyAfter;
};

class TrackPurchase : public MenuTestBase, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(TrackPurchase, TakesThePriceAndOwnsTheTrack) {
    const PurchaseCase& c = GetParam();
    store(keys::kMoneyAmount, c.money);
    openMenu();
    const std::string t = std::to_string(c.track);
    // Stops the test if the track is not on offer, since the checks after the purchase would then
    // mean nothing.
    ASSERT_TRUE(button("ButtonBuyTrack" + t).interactable);
    // Calling by name also checks that the method is registered under that name, for example
    // buyTrack05.
    EXPECT_TRUE(menu().callMethod("buyTrack0" + t));
    EXPECT_EQ(stored(keys::kMoneyAmount), c.moneyAfter);
    // Sold keys are numbered one below the track: track 2 uses key 1 and track 7 uses key 6.
    EXPECT_EQ(stored(keys::trackSoldKey(c.track - 1)), 1);
    EXPECT_EQ(menu().moneyAmountInt, c.moneyAfter);
    // The purchase itself must switch these objects, before any further frame. The money text is
    // checked only after the next one.
    EXPECT_TRUE(button("ButtonTrack" + t).interactable);
    EXPECT_FALSE(active("TextUnlock" + t));
    EXPECT_FALSE(active("ButtonBuyTrack" + t));
    frame();
    EXPECT_EQ(text("TextMoney"), "$" + std::to_string(c.moneyAfter));
    EXPECT_TRUE(button("ButtonTrack" + t).interactable);  // owned: the same whatever the money
}

INSTANTIATE_TEST_SUITE_P(Orders, TrackPurchase,
                         ::testing::Values(PurchaseCase{"Track2AtPrice", 2, 5000, 0},
                                           PurchaseCase{"Track3From13000", 3, 13000, 1000},
                                           PurchaseCase{"Track7From60000", 7, 60000, 0},
                                           PurchaseCase{"Track5FromMore", 5, 99999, 64999}),
                         [](const auto& info) { return info.param.name; });

using TrackShop = MenuTestBase;

TEST_F(TrackShop, BuyingTrack3From13000LeavesTrack2UnaffordableFromTheNextFrame) {
    store(keys::kMoneyAmount, 13000);
    openMenu();
    EXPECT_TRUE(button("ButtonBuyTrack2").interactable);
    EXPECT_TRUE(button("ButtonBuyTrack3").interactable);
    // Track 3 costs 12000, so 1000 is left, which is short of the 5000 for track 2.
    menu().buyTrack03();
    EXPECT_EQ(stored(keys::kMoneyAmount), 1000);
    EXPECT_TRUE(button("ButtonBuyTrack2").interactable);  // recomputed only by the next frame
    frame();
    EXPECT_FALSE(button("ButtonBuyTrack2").interactable);
    EXPECT_TRUE(active("TextUnlock2"));  // left as it was while the track cannot be bought
}

TEST_F(TrackShop, WithTheMostMoneyEveryUnownedTrackIsBuyableAndOwnedOnesStayOwned) {
    store(keys::kMoneyAmount, 60000);
    // Key 3 belongs to track 4, which is why the loop below leaves that track out. The 60000
    // stored above just reaches the highest price, that of track 7.
    store(keys::trackSoldKey(3), 1);
    openMenu();
    for (int t : {2, 3, 5, 6, 7})
        EXPECT_TRUE(button("ButtonBuyTrack" + std::to_string(t)).interactable) << t;
    EXPECT_FALSE(active("ButtonBuyTrack4"));
    EXPECT_TRUE(button("ButtonTrack4").interactable);
    // The money is changed directly in the stored values. The next frame must notice it for track
    // 2, while track 4 stays owned.
    store(keys::kMoneyAmount, 0);
    frame();
    EXPECT_FALSE(active("ButtonBuyTrack4"));
    EXPECT_TRUE(button("ButtonTrack4").interactable);
    EXPECT_FALSE(button("ButtonBuyTrack2").interactable);
}

TEST_F(TrackShop, AnOwnershipValueOtherThan0Or1ChangesNothing) {
    store(keys::kMoneyAmount, 100000);
    store(keys::trackSoldKey(1), 2);
    // The value 2 means neither unowned nor owned. The tweak switches track 2's buy button off
    // first: treating 2 as unowned would switch it on again, as 100000 covers the price, and
    // treating it as owned would hide it. A button that is still off and still visible shows that
    // neither happened.
    openMenu([] {
        MenuOptions o;
        o.tweak = [](engine::Scene&, game::MenuManager& m, game::PlayerSelector&) {
            m.lvlBuyButton.at(0)->interactable = false;
        };
        return o;
    }());
    EXPECT_FALSE(button("ButtonBuyTrack2").interactable);
    EXPECT_TRUE(active("ButtonBuyTrack2"));
}

}  // namespace
}  // namespace menutest
