// An interstitial's life over a backend that reports when the test says: the loaded flag and every
// event arrive on the main thread at the runtime's delivery, whatever thread the backend used.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "adnet/AdRuntime.h"
#include "adnet/Interstitial.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/RecordingAdBackend.h"

namespace {

// Keeps two lists in step: threads[i] is the thread on which events[i] was heard.
struct Heard {
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    void loaded(adnet::Interstitial&, const adnet::AdEventArgs&) { note("loaded"); }
    void opening(adnet::Interstitial&, const adnet::AdEventArgs&) { note("opening"); }
    void closed(adnet::Interstitial&, const adnet::AdEventArgs&) { note("closed"); }
    void note(const char* e) {
        events.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
    // The handlers refer to this object, so it has to outlive the events' use. In the fixture it
    // does, since the ads are locals of the test bodies.
    void listen(adnet::Interstitial& ad) {
        ad.OnAdLoaded.subscribe(adnet::AdHandler::of<&Heard::loaded>(*this));
        ad.OnAdOpening.subscribe(adnet::AdHandler::of<&Heard::opening>(*this));
        ad.OnAdClosed.subscribe(adnet::AdHandler::of<&Heard::closed>(*this));
    }
};

class InterstitialLife : public ::testing::Test {
  protected:
    // The runtime's state is shared by the whole process, so it is cleared before this test's
    // backend goes in. The runtime then joins the world as a subsystem, which is what makes
    // app.frames() deliver posted reports.
    InterstitialLife() {
        adnet::AdRuntime::reset();
        adnet::AdRuntime::setBackend(backend);
        app.world.addSubsystem(&runtime);
        app.loadScene("Empty");
    }
    ~InterstitialLife() override {
        // This body runs before the members are destroyed, so the runtime leaves the world while
        // both still exist, and the backend is dropped before the next test.
        app.world.removeSubsystem(&runtime);
        adnet::AdRuntime::setBackend(nullptr);
        adnet::AdRuntime::reset();
    }
    std::shared_ptr<adnet::Interstitial> loadOne() {
        auto ad = adnet::Interstitial::create("unit-a");
        // Listens before loading, so that even the earliest report would find its handler.
        heard.listen(*ad);
        ad->loadAd(adnet::AdRequest::Builder().addExtra("npa", "0").build());
        return ad;
    }

    std::shared_ptr<testsupport::RecordingAdBackend> backend =
        std::make_shared<testsupport::RecordingAdBackend>();
    // Declared ahead of `app`, and so destroyed after it: the world goes first, then the runtime
    // it was using.
    adnet::AdRuntime runtime;
    testsupport::HeadlessFixture app;
    Heard heard;
};

TEST_F(InterstitialLife, AFillFromAnotherThreadIsRaisedOnTheMainThreadAtTheNextFrame) {
    auto ad = loadOne();
    ASSERT_EQ(backend->loads.size(), 1u);
    EXPECT_EQ(backend->loads[0].unit, "unit-a");
    std::thread network([this] { backend->fillLatest(); });
    // Joining first makes sure the fill has been reported, so the false flag below shows that it
    // waits for a frame, not that the thread was slow.
    network.join();
    EXPECT_FALSE(ad->isLoaded()) << "the flag is set on the main thread, not the network's";
    EXPECT_TRUE(heard.events.empty());
    app.frames(1);
    EXPECT_TRUE(ad->isLoaded());
    ASSERT_EQ(heard.events, std::vector<std::string>{"loaded"});
    EXPECT_EQ(heard.threads[0], std::this_thread::get_id());
}

TEST_F(InterstitialLife, ShowBeforeTheFillDoesNothingThenOrLater) {
    auto ad = loadOne();
    // An early show is dropped, not remembered: after the fill and three frames the backend has
    // seen no show, and the ad is still loaded and unused.
    ad->show();
    ad->show();
    backend->fillLatest();
    app.frames(3);
    EXPECT_TRUE(backend->shows.empty());
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(InterstitialLife, ShownOnceThenOpeningAndClosed) {
    auto ad = loadOne();
    backend->fillLatest();
    app.frames(1);
    ad->show();
    // The first show uses up the loaded flag at once, so this second call no longer reaches the
    // backend.
    ad->show();
    EXPECT_EQ(backend->shows.size(), 1u);
    EXPECT_FALSE(ad->isLoaded()) << "an interstitial is shown once";
    app.frames(1);
    EXPECT_TRUE(ad->isShowing());
    backend->close(ad->slot());
    app.frames(1);
    EXPECT_FALSE(ad->isShowing());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(InterstitialLife, WhileShownTheGameIsHeldAndItsOwnTimeScaleKept) {
    auto ad = loadOne();
    backend->fillLatest();
    app.frames(1);
    ad->show();
    app.frames(1);  // the opening arrives
    const double before = app.world.clock.time;
    // The hold is separate from the time scale: with the scale at 1 the clock still stands for 30
    // frames, and the game's own value is left alone.
    app.world.clock.timeScale = 1.0f;  // the game unfreezes meanwhile (a restart does)
    app.frames(30);
    EXPECT_EQ(app.world.clock.time, before);
    EXPECT_TRUE(app.world.gameHeld);
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
    backend->close(ad->slot());
    app.frames(1);
    EXPECT_FALSE(app.world.gameHeld);
    // The frame before delivered the close and lifted the hold; the clock is checked after one
    // more, run without the hold.
    app.frames(1);
    EXPECT_GT(app.world.clock.time, before);
}

TEST_F(InterstitialLife, DestroyReleasesDropsWhatWasPostedAndLiftsTheHold) {
    auto ad = loadOne();
    backend->fillLatest();
    app.frames(1);
    ad->show();
    app.frames(1);
    ASSERT_TRUE(app.world.gameHeld);
    backend->close(ad->slot());  // posted, then the interstitial goes before delivery
    // Takes effect without a frame: the slot is released and the hold lifted at once, and the
    // close already posted is discarded, so "closed" is missing from the list below.
    ad->destroy();
    EXPECT_EQ(backend->releases, std::vector<adnet::AdSlot>{ad->slot()});
    EXPECT_FALSE(app.world.gameHeld);
    app.frames(1);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening"}));
    ad->show();
    EXPECT_EQ(backend->shows.size(), 1u);
}

TEST_F(InterstitialLife, AnInterstitialLetGoOfIsReleasedAndHearsNothingMore) {
    auto ad = loadOne();
    // Saved first, because the pointer is empty after reset() and the slot is needed to check the
    // release.
    const adnet::AdSlot slot = ad->slot();
    backend->fillLatest();
    // Drops the last owner, which shows that neither the runtime nor the backend keeps the ad
    // alive. The fill is already posted and must not reach a destroyed object.
    ad.reset();
    EXPECT_EQ(backend->releases, std::vector<adnet::AdSlot>{slot});
    app.frames(1);
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(InterstitialLife, WithoutABackendALoadNeverFills) {
    // Takes away the fixture's backend before the ad is created. The load and the show must then
    // be harmless, and two seconds of frames bring no fill.
    adnet::AdRuntime::setBackend(nullptr);
    auto ad = loadOne();
    app.frames(120);
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    EXPECT_FALSE(ad->isShowing());
}

}  // namespace
