// The house ads promote what a player can still buy: a track or car once owned is passed over,
// and a player who owns everything still gets an ad that offers nothing for sale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ads/HouseAds.h"
#include "game/core/PrefsKeys.h"
#include "tests/content/ContentTestWorld.h"

namespace {

class HouseAds : public contenttest::ContentTestWorld {
  protected:
    // The titles worth showing now, in turn.
    static std::vector<std::string> worthShowing(
        const std::vector<adnet::HouseAdCreative>& creatives) {
        std::vector<std::string> out;
        for (const auto& c : creatives)
            if (!c.worthShowing || c.worthShowing()) out.push_back(c.title);
        return out;
    }
    static bool contains(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(HouseAds, WhatIsOwnedIsNotPromoted) {
    const content::RaceContent& race = contenttest::raceContent();
    const auto creatives = content::houseAdCreatives(race);
    const std::string track3 = race.tracks.at(2)->name, car5 = race.cars.at(4).name;
    const std::string track1 = race.tracks.at(0)->name, car1 = race.cars.at(0).name;

    auto fresh = worthShowing(creatives);
    EXPECT_TRUE(contains(fresh, track3));
    EXPECT_TRUE(contains(fresh, car5));
    EXPECT_FALSE(contains(fresh, track1)) << "every player owns the first track";
    EXPECT_FALSE(contains(fresh, car1)) << "and the first car";

    store(game::keys::trackSoldKey(2), 1);
    store(game::keys::carSoldKey(4), 1);
    auto later = worthShowing(creatives);
    EXPECT_FALSE(contains(later, track3));
    EXPECT_FALSE(contains(later, car5));
    EXPECT_EQ(later.size() + 2, fresh.size()) << "the rest are still offered";
}

TEST_F(HouseAds, OwningEverythingLeavesAnAdWithNothingToBuy) {
    const auto creatives = content::houseAdCreatives(contenttest::raceContent());
    for (int t = 1; t < 7; ++t) store(game::keys::trackSoldKey(t), 1);
    for (int c = 1; c < 8; ++c) store(game::keys::carSoldKey(c), 1);
    const auto left = worthShowing(creatives);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], "Beat your ghost");
}

}  // namespace
