/*
 * Checks the spin GIFs, their timing and the strip picture. Apart from the spinFrames test, which
 * calls the function directly, the tests run the tool through vldreel and judge its exit status,
 * its messages and the files it leaves. ImageMagick reads the GIF back, so that giflib's output is
 * judged by another program, and the result is compared with views drawn by reelView. The fixture
 * puts a sample reel file in place before each of its tests, and files are named relative to the
 * working directory.
 */
#include "reeltool/spin_gif.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "editor/files/png_image.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/reel_png.h"
#include "editor/files/text_reader.h"
#include "editor/screen/screen_picture.h"
#include "platform/cp437.h"
#include "reeltool/reel_tool.h"
#include "tests/reel_tool_runs.h"
#include "tests/test_support.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

using test::editorColours;
using test::haveImageMagick;
using test::ToolRun;
using test::vldreel;

// Reads the copy that SetUp puts in place, so it is of use only in tests built on SpinGifTest. The
// closing mark's flag is not checked.
IconSet fruits() {
    std::vector<uint8_t> bytes = test::readFile("fruits.rdf");
    TextReader file;
    EXPECT_TRUE(file.openMemory(bytes));
    IconSet set;
    bool trailerOk = false;
    EXPECT_TRUE(readReelDataFile(file, set, trailerOk));
    return set;
}

// What an ImageMagick command prints.
std::string magick(const std::string& command) {
    std::string line = command + " > magick.txt";
    // A failing command marks the test as failed but does not stop it. The redirection empties
    // magick.txt on each call, so no earlier output is read again.
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    std::ifstream in("magick.txt");
    return {std::istreambuf_iterator<char>(in), {}};
}

class SpinGifTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "fruits.rdf");
    }
    // A member, so it exists before SetUp copies the sample and lasts until the test is over.
    test::TemporaryDirectory directory;
};

// One spin to encode and read back. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct GifCase {
    const char* name;
    ReelStops stops;
    int scale, fps;
    bool loop;
};

class SpinGifCaseTest : public SpinGifTest, public ::testing::WithParamInterface<GifCase> {};

TEST_P(SpinGifCaseTest, ImageMagickReadsTheSpinBack) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    const GifCase& c = GetParam();
    std::string stops = std::to_string(c.stops[0]) + "," + std::to_string(c.stops[1]) + "," +
                        std::to_string(c.stops[2]);
    std::vector<std::string> command = {"spin",
                                        "fruits.rdf",
                                        "spin.gif",
                                        "--stops",
                                        stops,
                                        "--scale",
                                        std::to_string(c.scale),
                                        "--fps",
                                        std::to_string(c.fps)};
    if (c.loop) command.push_back("--loop");
    ToolRun run = vldreel(command);
    ASSERT_EQ(run.code, 0) << run.err;

    // A frame for every moment that shows something new.
    IconSet set = fruits();
    SpinPlan plan = planSpin(c.stops);
    std::vector<SpinFrame> moments = spinFrames(plan, c.fps, c.loop);
    // Counts as the encoder does: one frame at the start, then one for each view that differs from
    // the view just before it. The moment at time 0 is compared with itself and adds nothing, and
    // a view that returns to an earlier look still counts.
    size_t expectedFrames = 1;
    IndexedPicture last = reelView(set, plan, 0, c.scale);
    for (const SpinFrame& moment : moments) {
        IndexedPicture view = reelView(set, plan, moment.time_ms, c.scale);
        if (view != last) ++expectedFrames;
        last = std::move(view);
    }
    // %T prints a frame's delay in hundredths of a second, one to a line, so the loop below
    // collects as many numbers as the GIF has frames.
    std::istringstream delays(magick("identify -format '%T\\n' spin.gif"));
    std::vector<int> delay_cs;
    for (int value; delays >> value;) delay_cs.push_back(value);
    ASSERT_EQ(delay_cs.size(), expectedFrames);
    int sum = 0;
    for (size_t k = 0; k < delay_cs.size(); ++k) {
        // The last frame is left out, as its delay may be 0 in a GIF that plays once.
        if (k + 1 < delay_cs.size()) {
            EXPECT_GE(delay_cs[k], 2) << "browsers slow shorter delays";
        }
        sum += delay_cs[k];
    }
    // The frames that show nothing new lengthen the one before; the last rests and holds.
    EXPECT_NEAR(sum * 10.0, plan.duration_ms + (c.loop ? kLoopHold_cs * 10 : 0), 10.0);
    // At least, not exactly: when the resting view was already reached at an earlier moment, that
    // moment's delay is merged into the hold.
    EXPECT_GE(delay_cs.back(), c.loop ? kLoopHold_cs : 0);
    // Played for ever, or once.
    std::string first = magick("identify -verbose 'spin.gif[0]'");
    // A loop count of 0 means endless play; a GIF that plays once must not show that line.
    EXPECT_EQ(first.find("Iterations: 0") != std::string::npos, c.loop);

    // The first frame is the reels before the spin, the last the stopped view, in the editor's
    // colours pixel for pixel.
    Palette8 palette = editorColours();
    // The rgb: format is bare bytes without a header, three to a pixel, hence the size check
    // against three times the pixel count.
    magick("convert 'spin.gif[0]' -depth 8 rgb:first.rgb");
    std::vector<uint8_t> firstRgb = test::readFile("first.rgb");
    IndexedPicture start = reelView(set, plan, 0, c.scale);
    ASSERT_EQ(firstRgb.size(), start.pixels.size() * 3);
    for (size_t i = 0; i < start.pixels.size(); ++i) {
        const Rgb8& colour = palette[start.pixels[i]];
        ASSERT_EQ((Rgb8{firstRgb[3 * i], firstRgb[3 * i + 1], firstRgb[3 * i + 2]}), colour) << i;
    }
    // -coalesce rebuilds whole pictures from the stored rectangles, and -delete 0--2 drops all
    // from the first to the last but one. Of five frames, 0 to 3 go and the finished view stays,
    // so a wrong rectangle anywhere before it can show up here.
    magick("convert spin.gif -coalesce -delete 0--2 -depth 8 rgb:last.rgb");
    std::vector<uint8_t> rgb = test::readFile("last.rgb");
    ASSERT_EQ(rgb.size(), last.pixels.size() * 3);
    for (size_t i = 0; i < last.pixels.size(); ++i) {
        const Rgb8& colour = palette[last.pixels[i]];
        ASSERT_EQ((Rgb8{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}), colour)
            << "pixel " << i % last.width << "," << i / last.width;
    }

    // One colour table: the editor's 256.
    std::istringstream table(first);
    // Matches a table line such as "  7: (170, 0,255)" and captures the index and the three colour
    // values; whatever follows the bracket is ignored.
    std::regex entry(R"(^\s+(\d+): \(\s*(\d+),\s*(\d+),\s*(\d+)\))");
    int entries = 0;
    std::string line;
    // Skips to the heading of the colour table. If it never comes, the stream is used up, entries
    // stays 0 and the check after the loop fails.
    while (std::getline(table, line) && line.find("Colormap:") == std::string::npos) {
    }
    while (std::getline(table, line) && entries < 256) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, entry)) << line;
        // The indices must run on from 0 without a gap, so a table in another order fails even if
        // its colours are right.
        ASSERT_EQ(std::stoi(m[1]), entries);
        EXPECT_EQ(
            (Rgb8{static_cast<uint8_t>(std::stoi(m[2])), static_cast<uint8_t>(std::stoi(m[3])),
                  static_cast<uint8_t>(std::stoi(m[4]))}),
            palette[static_cast<size_t>(entries)])
            << "entry " << entries;
        ++entries;
    }
    EXPECT_EQ(entries, 256);
}

// The first case has the shortest delays allowed, 2 hundredths at 50 fps. The second takes 30 fps,
// where steps of 33.3 ms make delays of 3 and 4 alternate unevenly, and adds scaling and the loop.
INSTANTIATE_TEST_SUITE_P(Gifs, SpinGifCaseTest,
                         ::testing::Values(GifCase{"Plain", {3, 7, 10}, 1, 50, false},
                                           GifCase{"LargeSlowLooping", {10, 1, 5}, 2, 30, true}),
                         [](const auto& gifCase) { return std::string(gifCase.param.name); });

TEST(SpinFrames, FromTheStartToRestWithDelaysThatAddUpAndNoneTooShort) {
    for (const ReelStops& stops : {ReelStops{3, 7, 10}, ReelStops{1, 1, 1}, ReelStops{8, 2, 5}}) {
        SpinPlan plan = planSpin(stops);
        // 50 divides the second into whole hundredths; 30 and 7 do not and so try the rounding; 1
        // makes steps so long that few moments fit.
        for (int fps : {kFastestGifFrames, 30, 7, 1}) {
            std::vector<SpinFrame> frames = spinFrames(plan, fps, false);
            ASSERT_GE(frames.size(), 2u);
            EXPECT_EQ(frames.front().time_ms, 0);
            EXPECT_EQ(frames.back().time_ms, plan.duration_ms);
            EXPECT_EQ(frames.back().delay_cs, 0);
            EXPECT_EQ(spinFrames(plan, fps, true).back().delay_cs, kLoopHold_cs);
            int sum = 0;
            for (size_t k = 0; k + 1 < frames.size(); ++k) {
                EXPECT_LT(frames[k].time_ms, frames[k + 1].time_ms);
                // Whole-number division gives the shorter of the two roundings: at 7 fps a step is
                // 14.29 hundredths, so delays of 14 and 15 occur and the bound is 14.
                EXPECT_GE(frames[k].delay_cs, 100 / fps) << fps << " frames a second, frame " << k;
                sum += frames[k].delay_cs;
            }
            // The differences cancel out between neighbours, leaving the rounded end time less the
            // rounded start, which is 0.
            EXPECT_EQ(sum, std::lround(plan.duration_ms / 10)) << fps << " frames a second";
        }
    }
}

TEST_F(SpinGifTest, RandomStopsNameTheSeedThatRepeatsThem) {
    ToolRun first = vldreel({"spin", "fruits.rdf", "a.gif"});
    ASSERT_EQ(first.code, 0) << first.err;
    // The matches are iterators into first.out, so that string must stay alive and unchanged while
    // m is in use.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(first.out, m, std::regex(R"(to (\d+,\d+,\d+) \(--seed (\d+) )")))
        << first.out;
    // The run without options reports its stops and its seed. Given back alone, each must lead to
    // the same file byte for byte.
    ASSERT_EQ(vldreel({"spin", "fruits.rdf", "b.gif", "--seed", m[2]}).code, 0);
    EXPECT_EQ(test::readFile("a.gif"), test::readFile("b.gif"));
    ASSERT_EQ(vldreel({"spin", "fruits.rdf", "c.gif", "--stops", m[1]}).code, 0);
    EXPECT_EQ(test::readFile("a.gif"), test::readFile("c.gif"));

    // a.gif is still there from the first run, so even a job that would write the same bytes is
    // refused, with status 1 and not the 2 of a usage error.
    ToolRun again = vldreel({"spin", "fruits.rdf", "a.gif", "--seed", m[2]});
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.err, "a.gif: exists; --force replaces it\n");
}

TEST_F(SpinGifTest, WrongOptionsAreUsageErrors) {
    // Each entry breaks one rule: too few or too many stops, a stop below 1, an empty stop, stops
    // together with a seed, a seed of 2^32 (one more than 32 bits hold) or below zero, one frame a
    // second above kFastestGifFrames, and a scale of 0.
    for (std::vector<std::string> options : std::vector<std::vector<std::string>>{
             {"--stops", "1,2"},
             {"--stops", "1,2,3,4"},
             {"--stops", "0,5,5"},
             {"--stops", "1,,3"},
             {"--stops", "1,2,3", "--seed", "4"},
             {"--seed", "4294967296"},
             {"--seed", "-1"},
             {"--fps", "51"},
             {"--scale", "0"},
         }) {
        std::vector<std::string> command = {"spin", "fruits.rdf", "x.gif"};
        command.insert(command.end(), options.begin(), options.end());
        ToolRun run = vldreel(command);
        EXPECT_EQ(run.code, 2) << options[0] << " " << options[1];
        // A wrong option must be found before anything is written.
        EXPECT_FALSE(fs::exists("x.gif"));
    }
    // --loop belongs to spin; strip has to refuse it rather than ignore it.
    EXPECT_EQ(vldreel({"strip", "fruits.rdf", "x.png", "--loop"}).code, 2);
}

TEST_F(SpinGifTest, TheStripStacksTheIconsWithTheirDescriptions) {
    IconSet set = fruits();
    ToolRun run = vldreel({"strip", "fruits.rdf", "strip.png", "--scale", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    // At scale 2 the strip is twice 64 x 640.
    EXPECT_EQ(run.out, "wrote strip.png, 128 x 1280\n");
    PngDecoding png = decodePng(test::readFile("strip.png"), 128, 1280);
    ASSERT_TRUE(png.image) << png.error;
    EXPECT_TRUE(png.image->indexed);
    // Indices and palette are compared apart, so two entries of the same colour cannot stand in
    // for one another.
    EXPECT_EQ(png.image->indices, reelStrip(set, 2).pixels);
    EXPECT_EQ(png.image->palette, editorColours());
    int described = 0;
    // Icons are numbered from 1, the description array from 0.
    for (int icon = 1; icon <= kIconCount; ++icon) {
        std::string description = withoutPadding(set.descriptionTexts[icon - 1].str());
        if (description.empty()) continue;
        ++described;
        bool found = false;
        for (const PngText& text : png.image->texts)
            found |= text.keyword == sheetDescriptionKeyword(icon) &&
                     text.text == cp437ToUtf8(description);
        EXPECT_TRUE(found) << icon;
    }
    // Without this, a sample that had no descriptions would pass the loop with nothing checked.
    EXPECT_GT(described, 0);
}

}  // namespace
}  // namespace vld
