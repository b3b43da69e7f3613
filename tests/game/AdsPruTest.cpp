// The advertisement controller: what every request carries, registration of the one live
// controller, and the cycle request -> loaded -> shown -> closed -> next request.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/PrefsKeys.h"
#include "tests/game/AdsTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;

// One stored choice and the text it must become in the log and in the request. With stored empty
// the key is never written, which must give "0" like a stored 0; other numbers pass through
// unchanged, so -1 gives "-1" and 7 gives "7".
struct ConsentCase {
    const char* name;
    std::optional<int> stored;
    std::string npa;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails.
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter, because AdsTestBase already brings the GoogleTest
// fixture.
class AdsPruRequest : public AdsTestBase, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdsPruRequest, TheFirstFrameReadsTheConsentOnceLogsItAndRequestsWithItAlone) {
    const ConsentCase& c = GetParam();
    if (c.stored) store(keys::kNpa, *c.stored);
    std::vector<std::string> lines;
    // The sink writes into the local vector, so the old one must be back before the test returns.
    // Only EXPECT checks stand in between, as a failed ASSERT would return early and leave the
    // sink installed.
    auto old =
        engine::log::setSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    game::AdsPru& ads = addController();
    // Adding the controller neither reads the store nor requests anything; both wait for the first
    // frame. A stored -1 looks the same as this starting value, so the null interstitial is the
    // clearer sign.
    EXPECT_EQ(ads.npaValue, -1);
    EXPECT_EQ(ads.adInterstitial, nullptr);
    frame();
    store(keys::kNpa, 42);  // read once: a later change does not reach this controller
    frame();
    engine::log::setSink(old);

    // The whole list is compared, so a second consent line, or any other line logged during the
    // two frames, fails too.
    EXPECT_EQ(lines, std::vector<std::string>{std::string("ads: consent npa=") + c.npa});
    EXPECT_EQ(std::to_string(ads.npaValue), c.npa);
    EXPECT_EQ(ads.idInterstitial, kUnit);
    ASSERT_EQ(backend->loads.size(), 1u);
    EXPECT_EQ(backend->loads[0].unit, kUnit);
    // Exactly one extra may travel with the request, and the next check pins its value.
    ASSERT_EQ(backend->loads[0].request.extras().size(), 1u);
    EXPECT_EQ(backend->npa(0), c.npa);

    // The next request after a close carries the same value.
    fill();
    ads.ShowInterstitialAd();
    frame();
    closeShown();
    ASSERT_EQ(backend->loads.size(), 2u);
    EXPECT_EQ(backend->npa(1), c.npa);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AdsPruRequest,
                         ::testing::Values(ConsentCase{"absent", std::nullopt, "0"},
                                           ConsentCase{"personalised", 0, "0"},
                                           ConsentCase{"nonPersonalised", 1, "1"},
                                           ConsentCase{"notChosen", -1, "-1"},
                                           ConsentCase{"other", 7, "7"}),
                         [](const auto& info) { return std::string(info.param.name); });

class AdsPruCycle : public AdsTestBase {};

TEST_F(AdsPruCycle, ShowBeforeTheFirstFrameOrBeforeTheLoadShowsNothingThenOrLater) {
    game::AdsPru& ads = addController();
    ads.ShowInterstitialAd();  // no interstitial yet
    frame();
    ads.ShowInterstitialAd();
    ads.ShowInterstitialAd();
    fill();
    // The three early calls are dropped, not queued: 120 frames after the fill nothing has been
    // shown, and it takes a new call to show the loaded interstitial.
    frames(120);
    EXPECT_TRUE(backend->shows.empty());
    ASSERT_TRUE(ads.adInterstitial->isLoaded());
    ads.ShowInterstitialAd();
    EXPECT_EQ(backend->shows.size(), 1u);
}

TEST_F(AdsPruCycle, AfterACloseAShowSucceedsOnlyOnceTheNewInterstitialHasLoaded) {
    game::AdsPru& ads = startedController();
    fill();
    ads.ShowInterstitialAd();
    frame();
    ads.ShowInterstitialAd();  // already on screen: not shown twice
    EXPECT_EQ(backend->shows.size(), 1u);
    closeShown();
    ASSERT_EQ(backend->loads.size(), 2u);
    // The close has already requested a second interstitial, but it is not filled yet, so this
    // call must leave the count of shows at one.
    ads.ShowInterstitialAd();
    frames(30);
    EXPECT_EQ(backend->shows.size(), 1u);
    fill();
    ads.ShowInterstitialAd();
    ASSERT_EQ(backend->shows.size(), 2u);
    // The second show must use the slot of the second load, not that of the closed interstitial.
    EXPECT_EQ(backend->shows[1], backend->loads[1].slot);
}

TEST_F(AdsPruCycle, TheClosedHandlerUnsubscribesFromTheOldInterstitialAndRequestsANewOne) {
    game::AdsPru& ads = startedController();
    // A reference of the test's own, so the old interstitial can still be inspected once the
    // controller has replaced it.
    std::shared_ptr<adnet::Interstitial> first = ads.adInterstitial;
    EXPECT_EQ(handlers(*first), 3u);
    fill();
    ads.ShowInterstitialAd();
    frame();
    closeShown();
    EXPECT_EQ(handlers(*first), 0u);
    ASSERT_NE(ads.adInterstitial, first);
    EXPECT_EQ(ads.adInterstitial->OnAdLoaded.count(), 1u);
    EXPECT_EQ(ads.adInterstitial->OnAdOpening.count(), 1u);
    EXPECT_EQ(ads.adInterstitial->OnAdClosed.count(), 1u);
    EXPECT_EQ(backend->loads.back().slot, ads.adInterstitial->slot());
    EXPECT_TRUE(backend->releases.empty()) << "the request itself destroys nothing";
}

TEST_F(AdsPruCycle, AFailedLoadLeavesShowDoingNothingForGood) {
    game::AdsPru& ads = startedController();
    // The load is never filled here. Five calls spread over 300 frames must neither show anything
    // nor start a second load.
    for (int i = 0; i < 5; ++i) {
        ads.ShowInterstitialAd();
        frames(60);
    }
    EXPECT_TRUE(backend->shows.empty());
    EXPECT_EQ(backend->loads.size(), 1u) << "nothing retries";
}

TEST_F(AdsPruCycle, DestroyInterstitialAdReleasesTheCurrentOne) {
    game::AdsPru& ads = startedController();
    fill();
    ads.DestroyInterstitialAd();
    EXPECT_EQ(backend->releases, std::vector<adnet::AdSlot>{backend->loads[0].slot});
    // The interstitial had loaded, so without the release this call would have shown it.
    ads.ShowInterstitialAd();
    EXPECT_TRUE(backend->shows.empty());
}

class AdsPruLifetime : public AdsTestBase {};

TEST_F(AdsPruLifetime, ASecondControllerRemovesItsOwnObjectAndTheFirstKeepsEverything) {
    game::AdsPru& first = startedController();
    std::shared_ptr<adnet::Interstitial> held = first.adInterstitial;
    game::AdsPru& second = addController();
    // The duplicate is already marked for destruction when it is added; the frame below carries
    // that out, and only then can the checks tell whether its teardown touched the first one's
    // state.
    EXPECT_TRUE(second.gameObject().destroyed());
    frame();
    EXPECT_EQ(game::AdsPru::live(), &first);
    EXPECT_EQ(first.adInterstitial, held);
    EXPECT_EQ(backend->loads.size(), 1u);
    EXPECT_TRUE(backend->releases.empty()) << "the duplicate's destruction released something";
    EXPECT_EQ(app.world.findAllWithTag("AdsTag").size(), 1u);
}

TEST_F(AdsPruLifetime, TheControllerSurvivesSceneLoads) {
    game::AdsPru& ads = startedController();
    app.world.loadSceneNow(menuIndex);
    app.world.loadSceneNow(startIndex);
    frame();
    EXPECT_EQ(game::AdsPru::live(), &ads);
    // Still the single load from the start: changing scenes twice does not make the controller
    // request again.
    EXPECT_EQ(backend->loads.size(), 1u);
}

TEST_F(AdsPruLifetime, TheDestructionStepReleasesTheInterstitialAndItsHandlers) {
    game::AdsPru& ads = startedController();
    std::shared_ptr<adnet::Interstitial> held = ads.adInterstitial;
    app.world.destroy(ads.gameObject());
    // Destroying only queues the object, yet live() must stop returning it at once; the release
    // and the unsubscribing are checked after the next frame.
    EXPECT_EQ(game::AdsPru::live(), nullptr) << "a controller queued for destruction still counts";
    frame();
    EXPECT_EQ(backend->releases, std::vector<adnet::AdSlot>{held->slot()});
    EXPECT_TRUE(held->destroyed());
    EXPECT_EQ(handlers(*held), 0u);
    // This flag is static and outlives the controller, so its destruction has to clear it.
    EXPECT_FALSE(game::AdsPru::include);
}

TEST_F(AdsPruLifetime, AfterTheDestructionTheNextControllerRegistersAndReadsTheNewChoice) {
    store(keys::kNpa, 0);
    game::AdsPru& first = startedController();
    app.world.destroy(first.gameObject());
    // Finishes the first controller's destruction before the next one is added.
    frame();
    store(keys::kNpa, 1);
    game::AdsPru& next = addController();
    EXPECT_FALSE(next.gameObject().destroyed());
    EXPECT_EQ(game::AdsPru::live(), &next);
    frame();
    ASSERT_EQ(backend->loads.size(), 2u);
    EXPECT_EQ(backend->npa(0), "0");
    // The consent is read once per controller, not once per run: the first request keeps 0, while
    // the new controller picks up the 1 stored in between.
    EXPECT_EQ(backend->npa(1), "1");
}

}  // namespace
}  // namespace gametest
