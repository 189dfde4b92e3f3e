/*
 * Checks how a planned spin moves and what the reel pictures made from it show. Several tests fill
 * the icons with pixels that name their own icon and row, draw a view for a plan and a time, and
 * read back which strip row landed where. Strip rows count from 0 through all icons in order,
 * while icon pixels and stops count from 1, so the helpers convert between the two. The motion
 * itself is tested without a picture, by sampling positions and speeds each millisecond. The last
 * test compares a whole frame, thinned out to text, with a stored one.
 */
#include "editor/document/reel_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vld {
namespace {

// Every strip row can be told by its first two pixels: the icon's number and the row.
IconSet numberedRows() {
    IconSet set;
    // The filler lies between 16 and 215, above every icon number, so a row read from the wrong
    // column does not pass for a marked one. Pixel (3, 1) of icon 1, for example, becomes 16 + (9
    // + 5 + 7) % 200 = 37.
    for (int k = 1; k <= kIconCount; ++k) {
        for (int x = 1; x <= kIconSize; ++x) {
            for (int y = 1; y <= kIconSize; ++y)
                set.icon(k).at(x, y) = static_cast<ColourIndex>(16 + (3 * x + 5 * y + 7 * k) % 200);
        }
        // Must follow the filler, which has also written columns 1 and 2.
        for (int y = 1; y <= kIconSize; ++y) {
            set.icon(k).at(1, y) = static_cast<ColourIndex>(k);
            set.icon(k).at(2, y) = static_cast<ColourIndex>(y);
        }
    }
    return set;
}

// The strip row that a row of a reel's window shows at 1x, or -1 when it shows none.
int stripRowShown(const IconSet& set, const IndexedPicture& view, int reel, int row) {
    // View coordinates start at 0 and icon coordinates at 1, hence the x - 1 in the comparison
    // below.
    int left = reelLeft_px(reel), y = kReelInset_px + row;
    int icon = view.at(left, y), iconRow = view.at(left + 1, y);
    // Frame, background or pay line pixels may stand here, so both numbers are checked before they
    // are used to index the set.
    if (icon < 1 || icon > kIconCount || iconRow < 1 || iconRow > kIconSize) return -1;
    // Comparing the full width also rejects a row pieced together from two strip rows, which the
    // two marker pixels alone would not reveal.
    for (int x = 1; x <= kIconSize; ++x) {
        if (view.at(left + x - 1, y) != set.icon(icon).at(x, iconRow)) return -1;
    }
    // Icon 3, row 5 gives 2 * 64 + 4 = 132, counted from 0 at the top of icon 1.
    return (icon - 1) * kIconSize + iconRow - 1;
}

// Rows are counted from the top of the reel window, the pay line from the top of the view, so the
// inset is added first. The line covers the symbols there, and such a row cannot be traced back to
// the strip.
bool onPayLine(int row) {
    return kReelInset_px + row == kPayLineY_px;
}

// Stops 1 and 10 matter most: the three symbols shown then run over the end of the strip, with
// icon 10 above icon 1 or icon 1 below icon 10.
const std::vector<ReelStops> kStopCases = {{1, 1, 1},  {10, 10, 10}, {1, 5, 9},
                                           {2, 10, 1}, {9, 3, 6},    {7, 4, 1}};

class ReelStopsTest : public ::testing::TestWithParam<ReelStops> {};

TEST_P(ReelStopsTest, AtRestEachReelShowsThreeConsecutiveSymbolsWithItsStopOnThePayLine) {
    IconSet set = numberedRows();
    SpinPlan plan = planSpin(GetParam());
    // The start, the very end and a time long after it: past its duration the plan must keep the
    // reels where they stopped.
    for (double t : {0.0, plan.duration_ms, plan.duration_ms + 5000}) {
        IndexedPicture view = reelView(set, plan, t, 1);
        for (int reel = 0; reel < kReelCount; ++reel) {
            // Before the spin the reels stand on icons 1, 4 and 7, whatever the stops are.
            int middle = t == 0 ? 1 + 3 * reel : GetParam()[reel];
            // The window's first row belongs to the icon above the middle one. For middle 1 that
            // is (1 + 10 - 2) % 10 = 9, so strip row 576, the start of icon 10; 64 rows further
            // down the modulo in the check wraps to row 0, icon 1.
            int top = ((middle + kIconCount - 2) % kIconCount) * kIconSize;
            for (int row = 0; row < kSymbolsShown * kIconSize; ++row) {
                if (onPayLine(row)) continue;
                ASSERT_EQ(stripRowShown(set, view, reel, row), (top + row) % kStripLength_px)
                    << "reel " << reel << " row " << row << " at " << t << " ms";
            }
        }
    }
}

TEST_P(ReelStopsTest, ReelsStopLeftToRightAfterPassingTheirStopByAFewPixels) {
    SpinPlan plan = planSpin(GetParam());
    for (int reel = 0; reel < kReelCount; ++reel) {
        const ReelMotion& motion = plan.reels[reel];
        // The first reel has none before it to compare with; each later one must settle strictly
        // after its neighbour.
        if (reel > 0) {
            EXPECT_GT(motion.settleEnd_ms, plan.reels[reel - 1].settleEnd_ms);
        }
        EXPECT_LE(motion.settleEnd_ms, plan.duration_ms);
        // Downwards all the way, then back up a little.
        double down = 0, up = 0, before = reelPosition(plan, reel, 0);
        // Runs one millisecond past the end so that the arrival at rest is sampled too.
        for (double t = 1; t <= plan.duration_ms + 1; t += 1) {
            double now = reelPosition(plan, reel, t);
            // Takes the shorter way round the strip, since a position may wrap between two
            // samples. From 2 to 638 on a strip of 640 the sum is 2 - 638 + 960 = 324, and 324 -
            // 320 = 4: four pixels down, not 636 up. The position falls as the reel moves down, so
            // a positive step is downwards.
            double step = std::fmod(before - now + 1.5 * kStripLength_px, kStripLength_px) -
                          kStripLength_px / 2.0;
            // No jumps: from one millisecond to the next no farther than the speed allows.
            double fastest = std::max(std::abs(reelSpeed(plan, reel, t - 1)),
                                      std::abs(reelSpeed(plan, reel, t)));
            // Samples are 1 ms apart, so a speed in pixels per millisecond compares directly with
            // a step in pixels.
            ASSERT_LE(std::abs(step), fastest + 0.01) << "reel " << reel << " at " << t << " ms";
            if (step < 0) up -= step;
            if (step > 0) {
                // Once a reel has begun to move back up it may not go down again, which allows a
                // single overshoot and a single return.
                EXPECT_EQ(up, 0) << "reel " << reel << " went down again at " << t << " ms";
                down += step;
            }
            before = now;
        }
        // The way back up is the overshoot: it has to be there, but stay under ten pixels.
        EXPECT_GT(up, 1) << "reel " << reel;
        EXPECT_LT(up, 10) << "reel " << reel;
        // The overshoot cancels out, so the net way down must be exactly the planned travel, whole
        // turns included.
        EXPECT_NEAR(down - up, motion.travel_px, 1e-6);
        EXPECT_GT(motion.travel_px, 2 * kStripLength_px) << "several turns before it stops";
    }
}

// The stops become part of the test name, as in icons_1_5_9. GoogleTest requires unique names, so
// a case must not be listed twice.
INSTANTIATE_TEST_SUITE_P(Stops, ReelStopsTest, ::testing::ValuesIn(kStopCases),
                         [](const auto& stopCase) {
                             const ReelStops& s = stopCase.param;
                             return "icons_" + std::to_string(s[0]) + "_" + std::to_string(s[1]) +
                                    "_" + std::to_string(s[2]);
                         });

TEST(ReelModel, RandomStopsAreIconsOfTheSetEveryOneOfThem) {
    // A fixed seed starts the generator alike on each run, so the outcome does not vary by chance.
    std::mt19937 random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        for (int stop : randomStops(random)) {
            ASSERT_GE(stop, 1);
            ASSERT_LE(stop, kIconCount);
            seen.insert(stop);
        }
    }
    // The set drops repeats and the range was checked above, so a full count means that no icon
    // was left out.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kIconCount));
}

TEST(ReelModel, ARunningReelLooksTheSameOneTurnLater) {
    IconSet set = numberedRows();
    SpinPlan plan = planSpin({4, 8, 2});
    for (int scale : {1, 3}) {
        // One turn takes 500 ms at full speed, so the reels have to run steadily from 260 ms to
        // 1099 ms, the latest time compared (599 + 500).
        for (double t : {260.0, 333.3, 420.5, 599.0}) {
            EXPECT_EQ(reelView(set, plan, t, scale), reelView(set, plan, t + 500, scale))
                << t << " ms at " << scale << "x";
            // Guards against a picture that stands still, which would pass the comparison above as
            // well.
            EXPECT_NE(reelView(set, plan, t, scale), reelView(set, plan, t + 17, scale));
        }
    }
}

TEST(ReelModel, EveryRowShownInMotionIsARowOfTheStrip) {
    IconSet set = numberedRows();
    SpinPlan plan = planSpin({6, 2, 9});
    std::set<int> blurs;
    for (double t = 0; t <= plan.duration_ms; t += 7) {
        IndexedPicture view = reelView(set, plan, t, 1);
        EXPECT_EQ(view, reelView(set, plan, t, 1)) << "the same frame for the same arguments";
        for (int reel = 0; reel < kReelCount; ++reel) {
            // Collects the distinct blur lengths over the spin; a constant blur would leave just
            // one in the set.
            blurs.insert(motionBlurRows(reelSpeed(plan, reel, t)));
            for (int row = 0; row < kSymbolsShown * kIconSize; ++row) {
                if (!onPayLine(row)) {
                    // The smear may repeat or skip strip rows but not mix their colours: a mixed
                    // row matches no icon row and gives -1.
                    ASSERT_GE(stripRowShown(set, view, reel, row), 0) << t;
                }
            }
        }
    }
    EXPECT_GT(blurs.size(), 3u) << "the blur grows and shrinks with the speed";
}

TEST(ReelModel, ALargerScaleEnlargesEveryPixel) {
    IconSet set = numberedRows();
    SpinPlan plan = planSpin({3, 3, 8});
    for (double t : {0.0, plan.duration_ms}) {
        IndexedPicture small = reelView(set, plan, t, 1), large = reelView(set, plan, t, 4);
        ASSERT_EQ(large.width, 4 * kReelViewWidth_px);
        ASSERT_EQ(large.height, 4 * kReelViewHeight_px);
        for (int y = 0; y < large.height; ++y) {
            // Integer division maps each 4 by 4 block to one small pixel: x from 4 to 7 all
            // compare with x = 1.
            for (int x = 0; x < large.width; ++x)
                ASSERT_EQ(large.at(x, y), small.at(x / 4, y / 4)) << x << "," << y;
        }
    }
}

TEST(ReelModel, TheStripStacksTheIconsInReelOrder) {
    IconSet set = numberedRows();
    IndexedPicture strip = reelStrip(set, 2);
    ASSERT_EQ(strip.width, 128);
    ASSERT_EQ(strip.height, 1280);
    // At scale 2 an icon is 128 rows high and column 0 holds its number: row 640 gives 640 / 128 +
    // 1 = 6.
    for (int row : {0, 1, 127, 128, 640, 1279}) EXPECT_EQ(strip.at(0, row), row / 128 + 1) << row;
    // Column 126 is icon pixel 126 / 2 + 1 = 64. Row 300 lies 44 rows into icon 3, which is icon
    // row 44 / 2 + 1 = 23.
    EXPECT_EQ(strip.at(126, 300), set.icon(3).at(64, 23));
}

// One frame as a person reviewed it: reel 1 at rest on 3, reel 2 braking, reel 3 at full
// speed with its rows smeared. Every fourth pixel both ways; icons are solid colours with a
// band of four marker rows ('=') at their top.
TEST(ReelModel, AFrameWhileTheReelsStop) {
    IconSet set;
    for (int k = 1; k <= kIconCount; ++k) {
        set.icon(k).fill(static_cast<ColourIndex>(100 + k));
        for (int x = 1; x <= kIconSize; ++x) {
            // Four rows, as many as the sampling step, so an unsmeared band that is fully in view
            // is hit exactly once.
            for (int y = 1; y <= 4; ++y) set.icon(k).at(x, y) = 99;
        }
    }
    IndexedPicture view = reelView(set, planSpin({3, 7, 10}), 1900, 1);
    std::vector<std::string> art;
    for (int y = 0; y < view.height; y += 4) {
        std::string line;
        for (int x = 0; x < view.width; x += 4) {
            int c = view.at(x, y);
            // Icon k has colour 100 + k and prints as its last digit, so '0' stands for icon 10.
            line += c == kBackgroundColour  ? '.'
                    : c == kReelFrameColour ? '#'
                    : c == kPayLineColour   ? '-'
                    : c == 99               ? '='
                                            : static_cast<char>('0' + (c - 100) % 10);
        }
        art.push_back(line);
    }
    // In the third reel the band of icon 1 shows twice and those of icons 2 and 3 not at all,
    // because the smear repeats some strip rows and passes over others.
    const std::vector<std::string> reviewed = {
        "####################################################",
        "#================.7777777777777777.0000000000000000.",
        "#2222222222222222.7777777777777777.0000000000000000.",
        "#2222222222222222.7777777777777777.0000000000000000.",
        "#2222222222222222.7777777777777777.0000000000000000.",
        "#2222222222222222.7777777777777777.0000000000000000.",
        "#2222222222222222.================.0000000000000000.",
        "#2222222222222222.8888888888888888.0000000000000000.",
        "#2222222222222222.8888888888888888.0000000000000000.",
        "#2222222222222222.8888888888888888.================.",
        "#2222222222222222.8888888888888888.================.",
        "#2222222222222222.8888888888888888.1111111111111111.",
        "#2222222222222222.8888888888888888.1111111111111111.",
        "#2222222222222222.8888888888888888.1111111111111111.",
        "#2222222222222222.8888888888888888.1111111111111111.",
        "#2222222222222222.8888888888888888.1111111111111111.",
        "#2222222222222222.8888888888888888.1111111111111111.",
        "#================.8888888888888888.1111111111111111.",
        "#3333333333333333.8888888888888888.1111111111111111.",
        "#3333333333333333.8888888888888888.1111111111111111.",
        "#3333333333333333.8888888888888888.1111111111111111.",
        "#3333333333333333.8888888888888888.1111111111111111.",
        "#3333333333333333.================.1111111111111111.",
        "#3333333333333333.9999999999999999.1111111111111111.",
        "#3333333333333333.9999999999999999.1111111111111111.",
        "#---------------------------------------------------",
        "#3333333333333333.9999999999999999.1111111111111111.",
        "#3333333333333333.9999999999999999.2222222222222222.",
        "#3333333333333333.9999999999999999.2222222222222222.",
        "#3333333333333333.9999999999999999.2222222222222222.",
        "#3333333333333333.9999999999999999.2222222222222222.",
        "#3333333333333333.9999999999999999.2222222222222222.",
        "#3333333333333333.9999999999999999.2222222222222222.",
        "#================.9999999999999999.2222222222222222.",
        "#4444444444444444.9999999999999999.2222222222222222.",
        "#4444444444444444.9999999999999999.2222222222222222.",
        "#4444444444444444.9999999999999999.2222222222222222.",
        "#4444444444444444.9999999999999999.2222222222222222.",
        "#4444444444444444.0000000000000000.2222222222222222.",
        "#4444444444444444.0000000000000000.2222222222222222.",
        "#4444444444444444.0000000000000000.2222222222222222.",
        "#4444444444444444.0000000000000000.2222222222222222.",
        "#4444444444444444.0000000000000000.2222222222222222.",
        "#4444444444444444.0000000000000000.3333333333333333.",
        "#4444444444444444.0000000000000000.3333333333333333.",
        "#4444444444444444.0000000000000000.3333333333333333.",
        "#4444444444444444.0000000000000000.3333333333333333.",
        "#4444444444444444.0000000000000000.3333333333333333.",
        "#4444444444444444.0000000000000000.3333333333333333.",
        "#...................................................",
    };
    EXPECT_EQ(art, reviewed);
}

}  // namespace
}  // namespace vld
