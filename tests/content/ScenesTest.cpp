// The build list the game starts with: a bad data file stops it with one line naming the file and
// field (and no scene is registered); good data gives Start, Menu and Race, playable end to end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/base/ContentPaths.h"
#include "content/start/Scenes.h"
#include "engine/ui/Button.h"
#include "tests/content/ContentTestWorld.h"

namespace {

namespace fs = std::filesystem;

// A copy of the data folder in which one file can be spoilt; DRIFT_CONTENT_DIR points at it.
class SpoiltContent : public ::testing::Test {
  protected:
    // The initialiser list runs before the body, so source_ holds the data root as it was before
    // DRIFT_CONTENT_DIR is changed; read afterwards, it could name the copy itself. The process id
    // in the folder name keeps test processes running side by side out of each other's files.
    SpoiltContent()
        : source_(content::ContentPaths::root()),
          dir_(fs::temp_directory_path() / ("drift-content-" + std::to_string(::getpid()))) {
        // Process ids get reused, and restore() overwrites files but deletes none, so leftovers
        // from an earlier run have to go first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        restore();
        const char* old = std::getenv("DRIFT_CONTENT_DIR");
        // Copied into a string at once, because the pointer from getenv may stop being valid after
        // the setenv below.
        if (old) saved_ = old;
        ::setenv("DRIFT_CONTENT_DIR", dir_.c_str(), 1);
    }
    ~SpoiltContent() override {
        // Empty saved_ stands for "was not set"; a variable that was set but empty is therefore
        // removed too.
        if (saved_.empty())
            ::unsetenv("DRIFT_CONTENT_DIR");
        else
            ::setenv("DRIFT_CONTENT_DIR", saved_.c_str(), 1);
        fs::remove_all(dir_);
    }
    void write(const std::string& relative, const std::string& text) {
        // Replaces the whole file. The temporary stream closes at the end of the statement, so the
        // text is written out before the next read.
        std::ofstream(dir_ / relative) << text;
    }
    void restore() {
        const auto opts = fs::copy_options::overwrite_existing | fs::copy_options::recursive;
        fs::copy(source_ / "tracks", dir_ / "tracks", opts);
        fs::copy(source_ / "cars", dir_ / "cars", opts);
    }
    fs::path source_;
    fs::path dir_;
    std::string saved_;
};

TEST_F(SpoiltContent, UntouchedCopyRegistersTheThreeScenes) {
    testsupport::HeadlessFixture app;
    EXPECT_EQ(content::registerScenes(app.world, {}), "");
    EXPECT_EQ(app.world.sceneCount(), 3);
}

TEST_F(SpoiltContent, ABrokenFileIsReportedAndNothingIsRegistered) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
    } cases[] = {
        {"tracks/track05.json", "{\"name\": \"Five\"", "not valid JSON"},
        {"tracks/track02.json", "{\"name\": \"Two\", \"layout\": \"sprint\"}", "road"},
        {"cars/bodies.json", "{\"car01\": {\"nose\": \"low\"}}", "car01.nose"},
    };
    for (const Case& c : cases) {
        // Each round starts from good files, so only one is bad at a time. Without this,
        // track05.json from the first round would still be broken in the second, and the error
        // might name it instead of track02.json.
        restore();
        write(c.file, c.text);
        testsupport::HeadlessFixture app;
        const std::string error = content::registerScenes(app.world, {});
        EXPECT_NE(error.find((dir_ / c.file).string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(app.world.sceneCount(), 0) << c.file;
    }
    fs::remove(dir_ / "tracks" / "track07.json");
    testsupport::HeadlessFixture app;
    const std::string error = content::registerScenes(app.world, {});
    EXPECT_NE(error.find("track07.json: cannot be read"), std::string::npos) << error;
}

class GameFlow : public contenttest::ContentTestWorld {};

TEST_F(GameFlow, StartLeadsToTheMenuAndPlayIntoTheRace) {
    ASSERT_EQ(content::registerScenes(app.world, {}), "");
    app.world.loadSceneNow(0);
    EXPECT_EQ(app.world.activeScene()->name(), "Start");
    frame();
    ASSERT_NE(app.world.findActive("PrivacyPolicyCanvas"), nullptr) << "first start: the question";
    for (const char* name : {"ButtonPersonalized", "ButtonNonPersonalized", "ButtonPrivacyPolicy"})
        EXPECT_NE(app.world.findActive(name), nullptr) << name;
    // Nobody answers the question during these frames, so still being in Start shows that the
    // scene waits for the choice.
    frames(120);
    EXPECT_EQ(app.world.activeScene()->name(), "Start");
    find("ButtonNonPersonalized").getComponent<engine::Button>()->click();
    EXPECT_EQ(stored("npa"), 1);
    frames(60 + 8);
    ASSERT_EQ(app.world.activeScene()->name(), "Menu");
    // The controller comes with the menu, after the choice, and stays.
    ASSERT_EQ(app.world.findAllWithTag("AdsTag").size(), 1u);
    EXPECT_EQ(app.world.findWithTag("AdsTag")->getComponent<game::AdsPru>()->npaValue, 1);
    ASSERT_NE(app.world.findActive("SmokeCanvas"), nullptr);  // a fresh install asks first
    find("ButtonSmokeYes").getComponent<engine::Button>()->click();
    ASSERT_NE(app.world.findActive("MainMenuCanvas"), nullptr);
    find("ButtonPlay").getComponent<engine::Button>()->click();
    ASSERT_NE(app.world.findActive("LevelSelectCanvas"), nullptr);
    // With the scale at zero here, the later check for 1.0 proves that something on the way into
    // the race reset it.
    engine::Time::setTimeScale(0.0f);  // whatever a frozen screen left behind
    find("ButtonTrack1").getComponent<engine::Button>()->click();
    EXPECT_NE(app.world.findActive("LoadingCanvas"), nullptr);
    // Polls one frame at a time and stops once Menu is left. After 120 frames it gives up, so a
    // load that never ends fails the assert on the scene's name instead of hanging the test.
    for (int i = 0; i < 120 && app.world.activeScene()->name() == "Menu"; ++i) frames(1);
    frames(1);
    ASSERT_EQ(app.world.activeScene()->name(), "Race");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NE(app.world.findActive("GameCanvas"), nullptr);
    EXPECT_NE(app.world.findActive("Car01"), nullptr);
    EXPECT_NE(app.world.findActive("Track01"), nullptr);
}

}  // namespace
