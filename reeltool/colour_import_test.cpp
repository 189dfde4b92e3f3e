// Importing pictures whose colours the palette lacks: dithering and the colour error told.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "reeltool/colour_match.h"
#include "tests/reel_tool_runs.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

using test::vldreel;

// The colour a region of an icon looks from afar: its pixels' light averaged.
OkLab lookOf(const PixelGrid& icon, const Palette8& palette, int left, int right) {
    LinearRgb sum;
    int count = 0;
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = left; x <= right; ++x, ++count) {
            LinearRgb light = linearLight(palette[icon.at(x, y)]);
            sum = {sum.red + light.red, sum.green + light.green, sum.blue + light.blue};
        }
    }
    float n = static_cast<float>(count);
    return okLab(LinearRgb{sum.red / n, sum.green / n, sum.blue / n});
}

// The figures of the colour error line: largest, icon, x, y, mean.
struct Figures {
    float largest = -1, mean = -1;
    int icon = 0, x = -1, y = -1;
};

Figures figuresIn(const std::string& out) {
    Figures f;
    size_t at = out.find("largest ");
    if (at != std::string::npos)
        std::sscanf(out.c_str() + at,
                    "largest %f, at icon %d x %d y %d (0 0 is its top left corner); mean %f",
                    &f.largest, &f.icon, &f.x, &f.y, &f.mean);
    return f;
}

class ColourImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
        fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "set.rdf");
    }
    void magick(const std::string& arguments) {
        ASSERT_EQ(std::system(("convert " + arguments + " 2>/dev/null").c_str()), 0) << arguments;
    }
    test::TemporaryDirectory directory;
    Palette8 palette = test::editorColours();
};

// Steel blue, which the palette lacks, on the left; a colour it has on the right. Taken
// pixel by pixel the steel blue becomes one flat colour some way off (a teal); dithered, its
// area looks much nearer steel blue, and the exact colour stays as it was.
TEST_F(ColourImportTest, DitheringBringsAnAreaNearerAColourThePaletteLacks) {
    const Rgb8 steel{70, 130, 180};
    NearestColour nearest(palette);
    ASSERT_NE(palette[nearest.nearest(steel)], steel);
    magick("-size 32x64 xc:'" + test::magickColour(steel) + "' -size 32x64 xc:'" +
           test::magickColour(palette[40]) + "' +append -type TrueColor PNG24:steel.png");
    const OkLab want = okLab(steel);
    struct Case {
        std::vector<std::string> dither;
        bool mixes;  // whether the steel blue area takes more than one colour
    };
    const Case cases[] = {
        {{}, false},
        {{"--dither", "none"}, false},
        {{"--dither", "ordered"}, true},
        {{"--dither", "diffusion"}, true},
    };
    float flatOff = 0;
    for (const Case& c : cases) {
        std::string name = c.dither.empty() ? "default" : c.dither[1];
        std::vector<std::string> command = {"import", "set.rdf", "--icon", "3", "steel.png"};
        command.insert(command.end(), c.dither.begin(), c.dither.end());
        test::ToolRun run = vldreel(command);
        ASSERT_EQ(run.code, 0) << name << ": " << run.err;
        PixelGrid icon = test::readReelSet("set.rdf").icon(3);
        std::set<uint8_t> used;
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x) {
                if (x <= 32) {
                    used.insert(icon.at(x, y));
                } else {
                    ASSERT_EQ(icon.at(x, y), 40) << name << ": an exact pixel changed";
                }
            }
        }
        EXPECT_EQ(used.size() > 1, c.mixes) << name;
        float off = okDistance(lookOf(icon, palette, 1, 32), want);
        if (!c.mixes) {
            flatOff = off;
            EXPECT_EQ(used, std::set<uint8_t>{nearest.nearest(steel)}) << name;
        } else {
            EXPECT_LT(off, flatOff / 3) << name << " looks " << off << " off, flat " << flatOff;
        }
        EXPECT_EQ(test::inexactTold(run.out), 2048) << name << ": " << run.out;
    }
}

TEST_F(ColourImportTest, AWrongWayOfDitheringIsAUsageError) {
    magick("-size 64x64 xc:'" + test::magickColour(palette[40]) + "' PNG24:flat.png");
    EXPECT_EQ(vldreel({"import", "set.rdf", "--icon", "3", "flat.png", "--dither", "sparkle"}).code,
              2);
    EXPECT_EQ(vldreel({"import", "set.rdf", "--icon", "3", "flat.png", "--dither"}).code, 2);
    EXPECT_EQ(vldreel({"export", "set.rdf", "out", "--dither", "ordered"}).code, 2);
}

// The error told: how far the worst pixel is and where, and the mean over the pixels that
// were not matched exactly, in a sheet where every other pixel is exact.
TEST_F(ColourImportTest, TheColourErrorSaysHowFarAndWhere) {
    const Rgb8 exact = palette[40];
    const Rgb8 slightly{static_cast<uint8_t>(exact.red ^ 1), exact.green, exact.blue};
    const Rgb8 far{255, 0, 255};
    NearestColour nearest(palette);
    float small = okDistance(okLab(slightly), nearest.lab(nearest.nearest(slightly)));
    float large = okDistance(okLab(far), nearest.lab(nearest.nearest(far)));
    ASSERT_GT(large, small);
    // Icon 7 of the sheet holds the far pixel at (50, 17) of its own; icon 2 the slight one.
    magick("-size 640x64 xc:'" + test::magickColour(exact) + "' -fill '" + test::magickColour(far) +
           "' -draw 'point " + std::to_string(6 * 64 + 50) + ",17' -fill '" +
           test::magickColour(slightly) + "' -draw 'point 70,3' " +
           "-type TrueColor PNG24:sheet.png");
    test::ToolRun run = vldreel({"import", "new.rdf", "sheet.png"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(test::inexactTold(run.out), 2) << run.out;
    Figures told = figuresIn(run.out);
    EXPECT_NEAR(told.largest, large, 0.0006) << run.out;
    EXPECT_EQ(told.icon, 7) << run.out;
    EXPECT_EQ(told.x, 50) << run.out;
    EXPECT_EQ(told.y, 17) << run.out;
    EXPECT_NEAR(told.mean, (small + large) / 2, 0.0006) << run.out;
}

}  // namespace
}  // namespace vld
