// Where saved progress lives by default: an XDG_DATA_HOME that is empty or relative is no place
// (the rule is to act as if it were unset), so the data goes under the home folder, never to
// "/DriftZones" or under whatever folder the game was started from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PrefsTestSupport.h"

namespace {

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(PrefsDataDir, AnEmptyOrRelativeXdgDataHomeCountsAsUnset) {
    prefs_test::TempDir home;
    const ScopedEnv homeEnv("HOME", home.path().c_str());
    for (const char* xdg : {"", "relative/data", "."}) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=\"") + xdg + "\"");
        const ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
        EXPECT_EQ(engine::Prefs::defaultDataDir(), home.path() + "/.local/share/DriftZones/drift");
    }
    const std::string absolute = home.file("xdg");
    const ScopedEnv xdgEnv("XDG_DATA_HOME", absolute.c_str());
    EXPECT_EQ(engine::Prefs::defaultDataDir(), absolute + "/DriftZones/drift");
}

}  // namespace
