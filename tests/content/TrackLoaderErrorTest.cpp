// A broken track file is refused with one message naming the file and the field at fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "content/base/ContentError.h"
#include "content/base/ContentPaths.h"
#include "content/track/PracticePad.h"
#include "content/track/TrackLoader.h"
#include "tests/support/CaseName.h"

namespace {

using nlohmann::json;

// Takes the first shipped track as a known good document, breaks one thing in a fresh copy per
// case, and expects the parser to throw a ContentError carrying the given file name and field
// path. Those cases hand JSON straight to the parser; a second group writes damaged files to a
// temporary folder to exercise the reading step. A last test parses the untouched document, since
// a rejection proves nothing if the starting point is itself refused. The edits rely on that
// track's contents, such as how many points, zones and props it has.
json validTrack() {
    std::ifstream in(content::ContentPaths::trackFile(0));
    return json::parse(in);
}

struct BrokenCase {
    // Serves as both the failure text and the source of the generated test name, so it has to
    // differ from case to case.
    const char* what;
    std::function<void(json&)> breakIt;
    const char* field;           // the path the message must name
    const char* says = nullptr;  // for the geometry checks: which one fired
};

class BrokenTrack : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTrack, NamesFileAndField) {
    json doc = validTrack();
    GetParam().breakIt(doc);
    try {
        content::parseTrack(doc, "tracks/broken.json", "broken");
        // FAIL() records the failure and returns rather than throwing, so the handler below does
        // not swallow it. An exception of another type escapes the handler and fails the test too.
        FAIL() << "accepted a track with " << GetParam().what;
    } catch (const content::ContentError& e) {
        EXPECT_EQ(e.file(), "tracks/broken.json");
        EXPECT_EQ(e.field(), GetParam().field) << e.what();
        const std::string message = e.what();
        EXPECT_NE(message.find("tracks/broken.json"), std::string::npos);
        // Searching for an empty string succeeds in any message, so the check would say nothing
        // for a case without a field.
        if (!std::string(GetParam().field).empty()) {
            EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
        }
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
        // Several geometry checks report a field under "points", so the path alone cannot tell
        // which of them refused the route.
        if (GetParam().says) {
            EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
        }
    }
}

// Paths join object members with dots and count array elements from zero. A path names where the
// parser reports the problem, which need not be the element edited: raising points[6] to 60 is
// expected at points[5]. An edit should break just one rule, or another check may answer first
// with a different field.
const BrokenCase kCases[] = {
    {"no name", [](json& d) { d.erase("name"); }, "name"},
    {"a number for a name", [](json& d) { d["name"] = 7; }, "name"},
    {"an unknown layout", [](json& d) { d["layout"] = "oval"; }, "layout"},
    {"a misspelt field", [](json& d) { d["driftZone"] = d["driftZones"]; }, "driftZone"},
    {"a misspelt look setting", [](json& d) { d["look"]["fogDensty"] = 0.01; }, "look.fogDensty"},
    {"an unknown kind of barrier", [](json& d) { d["edges"]["barrier"] = "fence"; },
     "edges.barrier"},
    {"a misspelt edges setting", [](json& d) { d["edges"]["arond"] = 20; }, "edges.arond"},
    {"barriers reaching too far round the zones", [](json& d) { d["edges"]["around"] = 500; },
     "edges.around"},
    {"a barrier stretch off the route",
     [](json& d) {
         // The innermost braces are key and value pairs, the next level makes them one object, and
         // the outer level is the array's contents. Replacing the whole array puts the bad stretch
         // at index 0 whatever the file held.
         d["edges"]["stretches"] = json::array({{{"from", 5000}, {"to", 10}}});
     },
     "edges.stretches[0].from"},
    {"a barrier stretch on no side",
     [](json& d) {
         d["edges"]["stretches"] = json::array({{{"from", 10}, {"to", 50}, {"side", "up"}}});
     },
     "edges.stretches[0].side"},
    {"a road too narrow", [](json& d) { d["road"]["width"] = 3; }, "road.width"},
    {"a bad colour", [](json& d) { d["look"]["ground"] = "#12345"; }, "look.ground"},
    {"a colour component out of range",
     [](json& d) {
         // Components run from 0 to 1, so 1.5 in the middle is the one at fault and the path ends
         // in its index, [1].
         d["look"]["road"] = json::array({0.2, 1.5, 0.2});
     },
     "look.road[1]"},
    {"a point with two numbers",
     [](json& d) {
         d["points"][3] = json::array({1, 2});
     },
     "points[3]"},
    {"a repeated point", [](json& d) { d["points"][5] = d["points"][4]; }, "points[5]"},
    {"a route too short",
     [](json& d) {
         // The reference matters, as a copy would leave the document unchanged. Halving x and z
         // but not y turns (120, 5, -80) into (60, 5, -40), so the route shrinks to about half.
         // Bends tighten as well, which is why this case also checks the message text.
         for (auto& p : d["points"]) {
             p[0] = p[0].get<double>() * 0.5;
             p[2] = p[2].get<double>() * 0.5;
         }
     },
     "points", "long; a track runs"},
    {"a route that doubles back over itself",
     [](json& d) {
         // Two lobes joined by a waist where the road passes within a road's width of itself.
         d["points"] =
             json::parse(R"([[0,0,-12],[60,0,-30],[120,0,-75],[185,0,-55],[205,0,0],[185,0,55],
             [120,0,75],[60,0,30],[0,0,12],[-60,0,30],[-120,0,75],[-185,0,55],[-205,0,0],[-185,0,-55],
             [-120,0,-75],[-60,0,-30]])");
     },
     "points[0]", "passes within"},
    {"a cliff-steep road", [](json& d) { d["points"][6][1] = 60; }, "points[5]", "too steep"},
    {"a hairpin too tight for the road",
     [](json& d) {
         d["points"][6] = json::array({260, 0, -140});
     },
     "points[6]", "too tight"},
    {"two drift zones",
     [](json& d) {
         // The higher index goes first because erasing shifts later elements down; after erase(1),
         // index 2 would be the former zone 3. Four zones become two, the old first and last.
         d["driftZones"].erase(2);
         d["driftZones"].erase(1);
     },
     "driftZones"},
    {"a zone that ends before it starts", [](json& d) { d["driftZones"][1]["to"] = 100; },
     "driftZones[1].to"},
    {"a zone that is too short",
     [](json& d) { d["driftZones"][0]["to"] = d["driftZones"][0]["from"].get<double>() + 20; },
     "driftZones[0]"},
    {"overlapping zones",
     [](json& d) { d["driftZones"][1]["from"] = d["driftZones"][0]["to"].get<double>() - 5; },
     "driftZones[1].from"},
    {"a zone beyond the route", [](json& d) { d["driftZones"][3]["to"] = 5000; },
     "driftZones[3].to"},
    {"a last zone that runs up to the finish line",
     [](json& d) {
         // The final-lap point at 600 still comes before the finish at 775, while the zone ending
         // at 770 leaves only 5 m before the line, so the zone's end is the field to blame.
         d["finalLap"] = 600;
         d["finish"] = 775;
         d["driftZones"][3]["to"] = 770;
     },
     "driftZones[3].to"},
    {"a final-lap point right after the start", [](json& d) { d["finalLap"] = 60; }, "finalLap"},
    {"a finish right after the start", [](json& d) { d["finish"] = 100; }, "finish"},
    {"a start off the route", [](json& d) { d["start"] = -3; }, "start"},
    {"an unknown prop", [](json& d) { d["props"][0]["kind"] = "windmill"; }, "props[0].kind"},
    {"a prop standing on the road", [](json& d) { d["props"][0]["inset"] = 9; }, "props[0].inset"},
    {"a scenery range that ends before it starts", [](json& d) { d["scenery"][0]["far"] = 1; },
     "scenery[0].far"},
};

// GoogleTest wants unique names without spaces or punctuation, so each description passes through
// caseName.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenTrack, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& i) {
                             return testsupport::caseName(i.param.what);
                         });

TEST(TrackLoaderFiles, UnreadableAndMalformedFilesNameTheFile) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("drift-track-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string missing = (dir / "track99.json").string();
    try {
        content::loadTrack(missing);
        FAIL() << "loaded a missing file";
    } catch (const content::ContentError& e) {
        EXPECT_EQ(e.file(), missing);
        // The bracketed reason is the system's own text for a file that does not exist.
        EXPECT_NE(std::string(e.what()).find("cannot be read (No such file"), std::string::npos)
            << e.what();
    }
    // A folder where the file should be (a content dir unpacked one level too deep).
    const std::string folder = (dir / "track96.json").string();
    // On Linux a folder can be opened for reading and fail only at the read, so it needs a message
    // of its own.
    std::filesystem::create_directories(folder);
    try {
        content::loadTrack(folder);
        FAIL() << "loaded a folder";
    } catch (const content::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("is a folder"), std::string::npos) << e.what();
    }
    const std::string garbled = (dir / "track98.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(garbled) << "{ \"name\": \"Oops\", \"layout\": ";
    try {
        content::loadTrack(garbled);
        FAIL() << "loaded a truncated file";
    } catch (const content::ContentError& e) {
        EXPECT_EQ(e.file(), garbled);
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos) << e.what();
    }
    const std::string huge = (dir / "track97.json").string();
    // The syntax is fine, but a double ends near 1.8e308. The JSON library reports this as an
    // out-of-range error, not a parse error, and the loader must turn both into the same kind of
    // message.
    std::ofstream(huge) << "{ \"name\": \"Far\", \"start\": 1e400 }";
    try {
        content::loadTrack(huge);
        FAIL() << "loaded a number no double holds";
    } catch (const content::ContentError& e) {
        EXPECT_EQ(e.file(), huge);
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos) << e.what();
    }
    // The practice lot's file reads the same way: the line and column, not the parser's tag.
    const std::string lot = (dir / "practice.json").string();
    std::ofstream(lot) << "{ \"name\": ";
    try {
        content::PracticePadData::load(lot);
        FAIL() << "loaded a truncated practice lot";
    } catch (const content::ContentError& e) {
        EXPECT_EQ(e.file(), lot);
        const std::string what = e.what();
        EXPECT_NE(what.find("is not valid JSON (parse error at line 1"), std::string::npos) << what;
        // The library starts its own messages with a bracketed tag containing this text, so
        // finding it would mean the raw message was passed on.
        EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
    }
    // The recursive form is needed because the folder still holds files and the track96.json
    // subfolder.
    std::filesystem::remove_all(dir);
}

TEST(TrackLoaderFiles, TheValidDocumentItselfLoads) {
    // The cases above break one thing each of this document; it must be fine untouched.
    EXPECT_NO_THROW(content::parseTrack(validTrack(), "tracks/ok.json", "ok"));
}

}  // namespace
