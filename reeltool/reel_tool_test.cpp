/*
 * Runs the tool's commands through vldreel, which gives back the exit code and both output texts,
 * and compares the files left behind with bytes and pixels worked out here. The fixture gives each
 * test a temporary directory, and the bare file names count on its being the current one; samples
 * are copied into it where a test changes them. The first tests need no files of their own: they
 * hold the command table, the option list and the man page together. Tests that need foreign PNGs
 * make them with ImageMagick and are skipped without it.
 */
#include "reeltool/reel_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "editor/files/png_image.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/reel_png.h"
#include "editor/files/text_reader.h"
#include "editor/screen/screen_picture.h"
#include "reeltool/colour_match.h"
#include "tests/reel_tool_runs.h"
#include "tests/test_support.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

using test::editorColours;
using test::haveImageMagick;
using test::magickColour;
using test::ToolRun;
using test::vldreel;

// GoogleTest makes a new fixture for each test, so no test sees another's files. Checks such as
// fs::is_empty(".") depend on that.
class ReelToolTest : public ::testing::Test {
  protected:
    test::TemporaryDirectory directory;
    // The names export gives, "out/fruits-01.png" to "out/fruits-10.png", in icon order: import
    // numbers the icons by the order of its arguments, so another order here would shuffle the
    // set.
    std::vector<std::string> iconFiles(const std::string& folder, const std::string& name) {
        std::vector<std::string> files;
        for (int icon = 1; icon <= kIconCount; ++icon)
            files.push_back(folder + "/" + name + (icon < 10 ? "-0" : "-") + std::to_string(icon) +
                            ".png");
        return files;
    }
    // Exports a set, imports it once from the ten PNGs and once from the sheet, and wants the same
    // bytes both times. The set must lie in the current directory as name.rdf.
    void expectRoundTrip(const std::string& name) {
        ASSERT_EQ(vldreel({"export", name + ".rdf", "out"}).code, 0);
        std::vector<std::string> import = {"import", "back.rdf"};
        for (const std::string& file : iconFiles("out", name)) import.push_back(file);
        ToolRun imported = vldreel(import);
        EXPECT_EQ(imported.code, 0) << imported.err;
        // The text must match as a whole: had any pixel missed its exact colour, tellInexact would
        // have added lines after this one.
        EXPECT_EQ(imported.out, "wrote back.rdf, the ten icons from ten PNGs\n")
            << "every pixel kept its index";
        // Comparing bytes covers the descriptions and the rest of the file as well as the pixels.
        EXPECT_EQ(test::readFile("back.rdf"), test::readFile(name + ".rdf"));
        // The sheet goes in without --columns or --padding, so its layout has to come from the
        // picture itself.
        EXPECT_EQ(vldreel({"import", "sheet.rdf", "out/" + name + "-sheet.png"}).code, 0);
        EXPECT_EQ(test::readFile("sheet.rdf"), test::readFile(name + ".rdf"));
        // Cleared so that the helper can run twice in one test: without --force, export and import
        // refuse files that exist.
        fs::remove_all("out");
        fs::remove("back.rdf");
        fs::remove("sheet.rdf");
    }
};

// A man page's section as a reader sees it, in blocks split at .br and .TP, each a list of
// lines: font macros dropped, the arguments of the alternating ones (.RB, .IR ...) run together.
std::vector<std::vector<std::string>> manBlocks(const std::string& page,
                                                const std::string& section) {
    // Starts with one empty block, so back() is valid from the first line on.
    std::vector<std::vector<std::string>> blocks(1);
    size_t from = page.find(".SH " + section + "\n");
    if (from == std::string::npos) return {};
    std::istringstream lines(page.substr(from));
    std::string line;
    // Drops the section's own .SH line, where the text was cut; left in, it would end the loop
    // below at once.
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.starts_with(".SH ")) {
        if (line == ".br" || line == ".TP") {
            // A new block starts only after one that holds something, so two breaks in a row, or
            // one right after the heading, leave no empty block between.
            if (!blocks.back().empty()) blocks.emplace_back();
            continue;
        }
        // The macro is the text up to the first space, or the whole line when there is none; a
        // plain text line gives an empty one.
        std::string macro = line.starts_with(".") ? line.substr(0, line.find(' ')) : "";
        // Told by length: .RB, .BR and .IR are three characters, while .B and .I are two and keep
        // the spaces between their arguments.
        bool alternating = macro.size() == 3;
        std::string text;
        bool quoted = false;
        // Starts past the macro and the space after it, at 4 for ".RB x"; the minimum holds a
        // macro without arguments to the end of its line.
        for (size_t at = std::min(line.size(), macro.empty() ? 0 : macro.size() + 1);
             at < line.size(); ++at) {
            char c = line[at];
            if (c == '"') {
                // Quotes are dropped but remembered: between them a space belongs to the argument
                // and is kept.
                quoted = !quoted;
            } else if (c == '\\' && at + 1 < line.size() && line[at + 1] == '-') {
                // The page writes a hyphen as a backslash and a hyphen; both characters give one
                // here, and the second is stepped over.
                text += '-';
                ++at;
            } else if (c != ' ' || quoted || !alternating) {
                // In an alternating macro the spaces outside quotes only part the arguments, so
                // they go: ".RB [ \-\-quiet ]" gives "[--quiet]", while ".B a b" gives "a b".
                text += c;
            }
        }
        blocks.back().push_back(text);
    }
    // A break at the section's end leaves an empty last block. With it gone no block is empty, and
    // callers may use front().
    if (blocks.back().empty()) blocks.pop_back();
    return blocks;
}

TEST(ReelCommandsTest, TheManPageGivesEachFormAndOptionOfTheTable) {
    std::string page = test::sourceText("docs/vldreel.1.in");
    std::vector<std::string> forms, synopsis;
    for (const ReelCommand& command : reelCommands()) {
        for (const CommandForm& form : command.forms)
            forms.push_back("vldreel " + std::string(form.synopsis));
    }
    for (const auto& block : manBlocks(page, "SYNOPSIS")) {
        std::string joined;
        // The page may break a long form over several lines, in different fonts; joined with
        // single spaces they must give the form's text as the table has it.
        for (const std::string& line : block) joined += (joined.empty() ? "" : " ") + line;
        synopsis.push_back(joined);
    }
    // Whole vectors are compared, so a form that is missing, extra, worded otherwise or out of
    // order fails. A new form needs its line in the man page.
    EXPECT_EQ(synopsis, forms);

    std::vector<std::string> options, tags;
    for (const ReelOption& option : reelOptions()) options.push_back(option.tag());
    // The first line of a block is the option's tag and the lines after it its explanation. The
    // tags must also follow the order of reelOptions().
    for (const auto& block : manBlocks(page, "OPTIONS")) tags.push_back(block.front());
    EXPECT_EQ(tags, options);
}

// Every option is taken by some command, and a command takes only options there are.
TEST(ReelCommandsTest, EachOptionBelongsToACommand) {
    for (const ReelOption& option : reelOptions()) {
        EXPECT_TRUE(std::any_of(reelCommands().begin(), reelCommands().end(),
                                [&](const ReelCommand& command) {
                                    return std::find(command.options.begin(), command.options.end(),
                                                     option.name) != command.options.end();
                                }))
            << option.name;
    }
    // The other direction: a name misspelt in a command's row would match no option, and the
    // message gives the command and the name.
    for (const ReelCommand& command : reelCommands()) {
        for (std::string_view name : command.options) {
            EXPECT_TRUE(std::any_of(reelOptions().begin(), reelOptions().end(),
                                    [&](const ReelOption& option) { return option.name == name; }))
                << command.name << " " << name;
        }
    }
}

// A wrong command line says what is wrong, then lists every form, and does nothing.
TEST_F(ReelToolTest, AWrongCommandLineSaysWhatAndGivesTheUsage) {
    // Each case has the arguments and the text expected between "vldreel: " and the usage.
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{}, "a command is missing"},
        {{"frobnicate", "a.zvk", "b.rdf"}, "unknown command frobnicate"},
        {{"info", "a.rdf", "--force"}, "info does not take --force"},
        {{"spin", "a.rdf", "b.gif", "--frames", "3"}, "unknown option --frames"},
        {{"export", "a.rdf", "out", "--scale"}, "--scale: its value is missing"},
        {{"spin", "a.rdf", "b.gif", "--stops", "1,2"}, "--stops takes three icons, such as 1,5,9"},
        {{"spin", "a.rdf", "b.gif", "--fps", "51"}, "--fps takes a number from 1 to 50"},
        {{"import", "a.rdf", "--icon", "0", "b.png"}, "--icon takes a number from 1 to 10"},
    };
    std::string usage = usageText(reelCommands());
    for (const auto& c : cases) {
        ToolRun run = vldreel(c.arguments);
        // None of the files named exists, so 2 and not 1 shows that the command line was judged
        // before any file was opened.
        EXPECT_EQ(run.code, 2) << c.line;
        // Compared as a whole, so nothing may come before the line or after the usage.
        EXPECT_EQ(run.err, "vldreel: " + c.line + "\n" + usage);
        EXPECT_TRUE(fs::is_empty(".")) << c.line;
    }
    // Each form must end its line in the usage, or the line break after it is not found.
    for (const ReelCommand& command : reelCommands()) {
        for (const CommandForm& form : command.forms)
            EXPECT_NE(usage.find("vldreel " + std::string(form.synopsis) + "\n"),
                      std::string::npos);
    }
}

TEST_F(ReelToolTest, ExportThenImportGivesTheSameBytes) {
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "fruits.rdf");
    expectRoundTrip("fruits");

    IconSet every;  // all 224 offered colours and the reserved ones above, with descriptions
    for (int icon = 1; icon <= kIconCount; ++icon) {
        for (int y = 1; y <= kIconSize; ++y) {
            // A row of 64 holds 64 numbers in sequence and the next row goes on from there, so any
            // four rows hold all 256. Icon 1 starts at 1 + 64 + 7 = 72, icon 2 at 79: no two icons
            // are alike, and swapped ones would show.
            for (int x = 1; x <= kIconSize; ++x)
                every.icon(icon).at(x, y) = static_cast<uint8_t>((x + 64 * y + 7 * icon) % 256);
        }
        // The byte 9b lies outside ASCII, so the text comes back the same only if it is converted
        // both on the way out and on the way in.
        every.description(icon) = "Icon \x9b" + std::to_string(icon) + " of ten";
    }
    test::writeFile("every.rdf", encodeReelDataFile(every));
    expectRoundTrip("every");
}

TEST(ReelPngTest, ScaledIconsAndTheSheetRepeatEachPixelAsASquare) {
    IconSet icons;
    for (int icon = 1; icon <= kIconCount; ++icon) {
        for (int y = 1; y <= kIconSize; ++y) {
            // The remainder keeps the numbers within 0..223, and the different factors for x, y
            // and icon show swapped axes or icons.
            for (int x = 1; x <= kIconSize; ++x)
                icons.icon(icon).at(x, y) = static_cast<uint8_t>((3 * x + 5 * y + 11 * icon) % 224);
        }
    }
    const int scale = 3, side = kIconSize * scale;
    // Pixels are compared by number below, not by colour, so what the palette holds does not
    // matter to the result.
    std::vector<NamedFile> files = reelSetPngs(icons, shownColours(DacTable{}), "set", scale);
    // Ten icons, then the sheet, which is why the loop takes files[10] for the sheet and
    // files[icon - 1] for an icon.
    ASSERT_EQ(files.size(), 11u);
    for (int icon : {1, 10, 0}) {  // 0: the sheet
        PngDecoding decoded = decodePng(files[icon == 0 ? 10 : icon - 1].bytes, 2000, 200);
        ASSERT_TRUE(decoded.image);
        const PngImage& image = *decoded.image;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Traces a pixel back to its source. On the sheet side is 192, so x = 400 lies in
                // icon 400 / 192 + 1 = 3; there 400 % 192 = 16, and 16 / 3 + 1 gives column 6,
                // counted from 1. A single icon is narrower than one side, so the remainder
                // changes nothing.
                int from = icon == 0 ? x / side + 1 : icon;
                ASSERT_EQ(image.indices[static_cast<size_t>(y * image.width + x)],
                          icons.icon(from).at(x % side / scale + 1, y / scale + 1))
                    << files[icon == 0 ? 10 : icon - 1].name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ReelToolTest, ExportWritesTheNamedFilesScaledAndReplacesOnlyWithForce) {
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "fruits.rdf");
    // Scale 3 makes an icon 64 * 3 = 192 pixels wide and the sheet 640 * 3 = 1920, as checked
    // below.
    ASSERT_EQ(vldreel({"export", "fruits.rdf", "out", "--scale", "3"}).code, 0);
    std::vector<uint8_t> bytes = test::readFile("out/fruits-04.png");
    PngDecoding icon = decodePng(bytes, 1000, 1000);
    ASSERT_TRUE(icon.image);
    EXPECT_EQ(icon.width, 192);
    EXPECT_TRUE(icon.image->indexed);
    ASSERT_EQ(icon.image->texts.size(), 1u);
    EXPECT_EQ(icon.image->texts[0].keyword, "Description");
    EXPECT_EQ(icon.image->texts[0].text, "BAR");
    bytes = test::readFile("out/fruits-sheet.png");
    EXPECT_EQ(decodePng(bytes, 2000, 200).width, 1920);
    std::vector<uint8_t> list = test::readFile("out/fruits.txt");
    // 26 characters and the line end: the fill after the description must be gone, or the line end
    // would come later.
    EXPECT_EQ(std::string(list.begin(), list.begin() + 27), "Cherries - pay on any line\n");

    // Asks for scale 1 over files of scale 3. The first file in the way is the one named, and the
    // job ends there.
    ToolRun again = vldreel({"export", "fruits.rdf", "out"});
    EXPECT_EQ(again.code, 1);
    // The file as the system writes its paths ("out\\fruits-01.png" on Windows).
    EXPECT_EQ(again.err,
              (fs::path("out") / "fruits-01.png").string() + ": exists; --force replaces it\n");
    EXPECT_EQ(vldreel({"export", "fruits.rdf", "out", "--force"}).code, 0);
    // 64 and no longer 192: the file was really replaced and not just passed over.
    EXPECT_EQ(decodePng(test::readFile("out/fruits-04.png"), 1000, 1000).width, 64);
}

TEST_F(ReelToolTest, PicturesOfEveryKindImportToTheNearestColours) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    Palette8 palette = editorColours();
    const Rgb8 exact = palette[40];
    Rgb8 near = exact;
    // Flipping the lowest bit moves the value by one in either direction and cannot leave 0..255,
    // as adding 1 to 255 would.
    near.red = static_cast<uint8_t>(near.red ^ 1);  // one step off: not an exact match
    std::string left = magickColour(exact), right = magickColour(near);
    // Two halves of 32 x 64 side by side. The right one is 32 * 64 = 2048 pixels, the count
    // expected wherever its colour is not exact.
    std::string halves = "-size 32x64 xc:'" + left + "' -size 32x64 xc:'" + right + "' +append ";
    // rightColour is the number expected in columns 33..64, and inexact the highest count of
    // unmatched pixels; 0 means that the tool says nothing of colours.
    struct Kind {
        const char* name;
        std::string make;  // ImageMagick arguments before the output file
        uint8_t rightColour;
        int inexact;
    };
    // In "rgba" the right half is clear, so it becomes the background and counts as exact. In
    // "grey" the whole picture is white, which is colour 15.
    const Kind kinds[] = {
        {"rgb", halves + "-type TrueColor PNG24:", 40, 2048},
        {"rgba", halves + "-alpha set -region 32x64+32+0 -alpha transparent +region PNG32:",
         kBackgroundColour, 0},
        {"grey", "-size 64x64 xc:white -type Grayscale PNG8:", 15, 0},
        {"deep", halves + "-depth 16 PNG48:", 40, 2048},
        {"palette", halves + "-type Palette PNG8:", 40, 2048},
        {"interlaced", halves + "-interlace PNG -type TrueColor PNG24:", 40, 2048},
    };
    // One set serves all the kinds: each import replaces icon 3 again, so what the kind before
    // left there is overwritten.
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "set.rdf");
    for (const Kind& kind : kinds) {
        std::string file = std::string(kind.name) + ".png";
        ASSERT_EQ(std::system(("convert " + kind.make + file + " 2>/dev/null").c_str()), 0)
            << kind.name;
        ToolRun run = vldreel({"import", "set.rdf", "--icon", "3", file});
        ASSERT_EQ(run.code, 0) << kind.name << ": " << run.err;
        TextReader reader;
        IconSet set;
        bool trailer = false;
        ASSERT_TRUE(reader.open("set.rdf") && readReelDataFile(reader, set, trailer));
        bool grey = std::string(kind.name) == "grey";
        // Every pixel, so that rows read in the wrong order (an interlaced file) show too.
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x) {
                // The left half holds colour 40 in each kind but "grey", where both halves are 15.
                uint8_t want = x > 32 ? kind.rightColour : grey ? 15 : 40;
                ASSERT_EQ(set.icon(3).at(x, y), want) << kind.name << " at " << x << "," << y;
            }
        }
        // ImageMagick may dither a pixel or two of the off colour: the count is told, not fixed.
        if (kind.inexact > 0) {
            // From 2041 to 2048 is accepted: up to seven pixels may have been dithered to an exact
            // colour.
            int told = test::inexactTold(run.out);
            EXPECT_GT(told, kind.inexact - 8) << kind.name << ": " << run.out;
            EXPECT_LE(told, kind.inexact) << kind.name;
            EXPECT_NE(run.out.find("not matched exactly"), std::string::npos);
        } else {
            EXPECT_EQ(run.out, "wrote set.rdf, icon 3 from " + file + "\n") << kind.name;
        }
        // These PNGs hold no description, so the sample's own text for icon 3 has to come through
        // every import.
        EXPECT_EQ(set.description(3).str().substr(0, 11), "Golden bell") << "no text: kept";
    }
}

TEST_F(ReelToolTest, HalfTransparentPixelsAreLaidOverTheBackground) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    Palette8 palette = editorColours();
    // Columns 1..16 black at a quarter, 17..32 black at half, 33..48 solid, 49..64 clear.
    ASSERT_EQ(std::system("convert -size 16x64 xc:'rgba(0,0,0,0.25)' xc:'rgba(0,0,0,0.5)' "
                          "xc:black xc:none +append PNG32:shadow.png"),
              0);
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "set.rdf");
    ASSERT_EQ(vldreel({"import", "set.rdf", "--icon", "2", "shadow.png"}).code, 0);
    TextReader reader;
    IconSet set;
    bool trailer = false;
    ASSERT_TRUE(reader.open("set.rdf") && readReelDataFile(reader, set, trailer));
    NearestColour nearest(palette);
    const Rgb8& back = palette[kBackgroundColour];
    // Works out by hand what black at this opacity leaves of the background. Adding 127 before
    // dividing by 255 rounds to the nearest: a channel of 200 under alpha 64 gives 200 * 191 =
    // 38200, plus 127 is 38327, and that divided gives 150, where plain division would give 149.
    auto shaded = [&](int alpha) {
        auto over = [&](uint8_t channel) {
            return static_cast<uint8_t>((channel * (255 - alpha) + 127) / 255);
        };
        return nearest.nearest({over(back.red), over(back.green), over(back.blue)});
    };
    // A quarter of 255 is 63.75 and a half 127.5; in eight bits they are stored as 64 and 128.
    EXPECT_EQ(set.icon(2).at(1, 1), shaded(64));
    EXPECT_EQ(set.icon(2).at(17, 1), shaded(128));
    EXPECT_EQ(set.icon(2).at(33, 1), nearest.nearest({0, 0, 0}));
    // A clear pixel must become the background's number itself, whatever number its colour would
    // be nearest to.
    EXPECT_EQ(set.icon(2).at(64, 64), kBackgroundColour);
    EXPECT_NE(shaded(64), set.icon(2).at(33, 1)) << "a light shadow is not solid black";
}

// Adam7 sends the rows in seven passes: a top half and a bottom half of different colours
// land in their own rows only when the passes are put back together.
TEST_F(ReelToolTest, AnInterlacedPictureKeepsItsRowsInPlace) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    Palette8 palette = editorColours();
    // Colour 40 fills rows 1..32 and colour 90 rows 33..64; both are the editor's own, so each has
    // an exact match.
    std::string make = "convert -size 64x32 xc:'" + magickColour(palette[40]) +
                       "' -size 64x32 xc:'" + magickColour(palette[90]) +
                       "' -append -interlace PNG -type TrueColor PNG24:rows.png 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "set.rdf");
    ToolRun run = vldreel({"import", "set.rdf", "--icon", "2", "rows.png"});
    ASSERT_EQ(run.code, 0) << run.err;
    TextReader reader;
    IconSet set;
    bool trailer = false;
    ASSERT_TRUE(reader.open("set.rdf") && readReelDataFile(reader, set, trailer));
    for (int y = 1; y <= kIconSize; ++y) {
        // Steps of 7 reach both edge columns, 1 and 64, and fall once or more on each of the eight
        // columns of Adam7's 8 x 8 pattern, so each pass that holds pixels of a row is looked at.
        for (int x = 1; x <= kIconSize; x += 7)
            ASSERT_EQ(set.icon(2).at(x, y), y <= 32 ? 40 : 90) << x << "," << y;
    }
}

TEST_F(ReelToolTest, BrokenPicturesGiveTheirLineAndWriteNothing) {
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "fruits.rdf");
    ASSERT_EQ(vldreel({"export", "fruits.rdf", "out"}).code, 0);
    std::vector<uint8_t> good = test::readFile("out/fruits-01.png");

    // The first half keeps the signature and header, so the picture begins well and then ends too
    // soon.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> damaged = good;
    // IEND takes the last 12 bytes (length, name and checksum, four each), so 13 from the end is
    // the last byte of the checksum before it. XOR with a value other than 0 is sure to change it.
    damaged[damaged.size() - 13] ^= 0x55;  // the image data chunk's checksum, before IEND
    std::vector<uint8_t> huge = good;      // a header of 100000 x 100000, its checksum put right
    // The signature takes 8 bytes and the chunk's length and name 4 each, so the width stands at
    // 16 and the height at 20, high byte first: 00 01 86 A0 is 65536 + 34304 + 160 = 100000.
    for (int at : {16, 20}) {
        huge[at] = 0, huge[at + 1] = 1, huge[at + 2] = 0x86, huge[at + 3] = 0xA0;
    }
    uint32_t crc = 0xFFFFFFFFu;
    // A chunk's checksum covers its name and data but not its length: 4 + 13 bytes, 12 to 28. It
    // must be right here, or the picture would be refused for its checksum and the size never
    // tried.
    for (size_t i = 12; i < 29; ++i) {
        crc ^= huge[i];
        // The bracket at the end is all ones when the lowest bit is set and 0 otherwise, so the
        // polynomial goes in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    // PNG stores the checksum high byte first, in bytes 29 to 32, right after the data.
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string line;
    };
    const Case cases[] = {
        {"truncated.png", truncated, "truncated.png: cut short\n"},
        {"damaged.png", damaged, "damaged.png: a damaged chunk (checksum)\n"},
        {"text.png", {'h', 'e', 'l', 'l', 'o'}, "text.png: not a PNG\n"},
        {"huge.png", huge,
         "huge.png: 100000 x 100000, an icon must be 64 x 64 (or a whole multiple, up to 16 "
         "times)\n"},
        {"sheet.png", test::readFile("out/fruits-sheet.png"),
         "sheet.png: 640 x 64, an icon must be 64 x 64 (or a whole multiple, up to 16 times)\n"},
    };
    for (const Case& c : cases) {
        test::writeFile(c.name, c.bytes);
        ToolRun run = vldreel({"import", "new.rdf", "--icon", "1", c.name});
        EXPECT_EQ(run.code, 1) << c.name;
        // Ten names make import want ten icons. The same broken file stands for each, and the
        // first one read ends the job, so its line comes once.
        std::vector<std::string> ten(10, c.name);
        ten.insert(ten.begin(), {"import", "new.rdf"});
        ToolRun whole = vldreel(ten);
        EXPECT_EQ(whole.code, 1) << c.name;
        EXPECT_EQ(whole.err, c.line);
        EXPECT_FALSE(fs::exists("new.rdf"));
    }
    // Goes through all that is left, since a write broken off could leave a file whose name starts
    // with a dot.
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file was left";
}

TEST_F(ReelToolTest, InfoAndConvertUseTheEditorsRules) {
    fs::path samples = test::dataDirectory() / "samples";
    ToolRun info = vldreel({"info", (samples / "fruits.rdf").string()});
    EXPECT_EQ(info.code, 0);
    // Icon 4 has 5 colours and the description BAR; the spacing is part of what is checked.
    EXPECT_NE(info.out.find(" 4  5 colours  BAR\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("closing mark: right"), std::string::npos);
    std::vector<uint8_t> cut = test::readFile(samples / "fruits.rdf");
    // Six bytes less: 41470 - 6 = 41464, the size the message must give.
    cut.resize(cut.size() - 6);
    test::writeFile("cut.rdf", cut);
    ToolRun cutInfo = vldreel({"info", "cut.rdf"});
    // A short file is still described on standard output, but the exit code says that it is not
    // whole.
    EXPECT_EQ(cutInfo.code, 1);
    EXPECT_NE(cutInfo.out.find("41464 bytes, a reel data file has 41470"), std::string::npos);

    EXPECT_EQ(vldreel({"convert", (samples / "fruits.zvk").string(), "zvk.rdf"}).code, 0);
    EXPECT_EQ(test::readFile("zvk.rdf").size(), kReelFileSize);
    // Each of the ten fruits arrives with its drawing, not as a blank icon.
    ToolRun converted = vldreel({"info", "zvk.rdf"});
    std::istringstream lines(converted.out);
    std::string line;
    // The first line describes the file; the icons follow, one on each line.
    std::getline(lines, line);
    // Three characters in, the icon's number is past and atoi reads the colour count: " 4  5
    // colours" gives 5. More than two colours means that there is a drawing.
    for (int icon = 1; icon <= kIconCount && std::getline(lines, line); ++icon)
        EXPECT_GT(std::atoi(line.substr(3).c_str()), 2) << "icon " << icon << ": " << line;
    // No --force, though zvk.rdf is there: one icon is changed in place, unlike the whole set just
    // below.
    EXPECT_EQ(
        vldreel({"convert", (samples / "horshoe.pcx").string(), "zvk.rdf", "--icon", "2"}).code, 0);
    EXPECT_EQ(vldreel({"convert", (samples / "fruits.zvk").string(), "zvk.rdf"}).code, 1)
        << "a whole set replaces a file only with --force";
    // A .rdf source is a wrong command line, as convert goes by the extension and takes .zvk or
    // .pcx.
    EXPECT_EQ(vldreel({"convert", "zvk.rdf", "x.rdf"}).code, 2);
    EXPECT_EQ(vldreel({"import", "zvk.rdf"}).code, 2) << "an import names its PNGs";
    EXPECT_EQ(vldreel({"export", "zvk.rdf", "out", "--scale", "17"}).code, 2);
    EXPECT_EQ(vldreel({"frobnicate"}).code, 2);
}

}  // namespace
}  // namespace vld

namespace vld {
namespace {

// Each command that writes says what it wrote and where, in one line; --quiet keeps it (and
// only it) from standard output, the file written all the same.
TEST_F(ReelToolTest, EveryCommandThatWritesSaysWhatUnlessQuiet) {
    fs::path samples = test::dataDirectory() / "samples";
    fs::copy_file(samples / "fruits.rdf", "fruits.rdf");
    fs::copy_file(samples / "fruits.zvk", "fruits.zvk");
    fs::copy_file(samples / "horshoe.pcx", "horshoe.pcx");
    // Silent, yet the PNGs must be there: the first two cases import from this folder.
    ASSERT_EQ(vldreel({"export", "fruits.rdf", "out", "--quiet"}).out, "");
    const struct {
        std::vector<std::string> arguments;
        std::string written, line;
        // Such a case builds on the file that the case before it left, so the order of the cases
        // matters: a.rdf and z.rdf are first made whole, then changed.
        bool inPlace;  // changes one icon of a file that is there
    } cases[] = {
        {{"import", "a.rdf", "out/fruits-sheet.png"},
         "a.rdf",
         "wrote a.rdf, the ten icons from out/fruits-sheet.png\n",
         false},
        {{"import", "a.rdf", "--icon", "2", "out/fruits-02.png"},
         "a.rdf",
         "wrote a.rdf, icon 2 from out/fruits-02.png\n",
         true},
        {{"convert", "fruits.zvk", "z.rdf"},
         "z.rdf",
         "wrote z.rdf, the ten icons of fruits.zvk\n",
         false},
        {{"convert", "horshoe.pcx", "z.rdf", "--icon", "4"},
         "z.rdf",
         "wrote z.rdf, icon 4 from horshoe.pcx\n",
         true},
        {{"palette", "colours.gpl"},
         "colours.gpl",
         "wrote colours.gpl, the 224 drawing colours\n",
         false},
        {{"strip", "fruits.rdf", "strip.png"}, "strip.png", "wrote strip.png, 64 x 640\n", false},
    };
    for (const auto& c : cases) {
        ToolRun run = vldreel(c.arguments);
        EXPECT_EQ(run.code, 0) << c.line << run.err;
        EXPECT_EQ(run.out, c.line);
        // The second run has no --force, so a file written as a whole has to go first; one changed
        // in place has to stay.
        if (!c.inPlace) fs::remove(c.written);
        std::vector<std::string> quiet = c.arguments;
        quiet.push_back("--quiet");
        run = vldreel(quiet);
        EXPECT_EQ(run.code, 0) << c.line << run.err;
        EXPECT_EQ(run.out, "") << c.line;
        // For a file removed above, this shows that the quiet run wrote it again.
        EXPECT_TRUE(fs::exists(c.written)) << c.line;
    }
    ToolRun info = vldreel({"info", "fruits.rdf"});
    EXPECT_NE(info.out.find("closing mark: right (the file ends as a whole reel data file ends)"),
              std::string::npos)
        << info.out;
}

}  // namespace
}  // namespace vld

namespace vld {
namespace {

// info describes a ZVK reel file or a PCX picture too, by what the editor makes of it.
TEST_F(ReelToolTest, InfoDescribesZvkAndPcxFiles) {
    fs::path samples = test::dataDirectory() / "samples";
    std::vector<uint8_t> zvk = test::readFile(samples / "fruits.zvk");
    std::vector<uint8_t> pcx = test::readFile(samples / "horshoe.pcx");
    // The header is still whole, so the file is known as ZVK; with its last 40 bytes gone, the
    // closing mark cannot be right.
    test::writeFile("cut.zvk", std::vector<uint8_t>(zvk.begin(), zvk.end() - 40));
    std::vector<uint8_t> repainted = pcx;  // its own palette inverted, the background aside
    // The palette is the last 768 bytes, three for each of 256 colours. The distance from its
    // start divided by 3 is the colour number, so the background's three bytes stay as they are.
    for (size_t at = repainted.size() - 768; at < repainted.size(); ++at) {
        if ((at - (repainted.size() - 768)) / 3 != kBackgroundColour)
            repainted[at] = static_cast<uint8_t>(255 - repainted[at]);
    }
    test::writeFile("repainted.pcx", repainted);
    test::writeFile("text.pcx", {'h', 'e', 'l', 'l', 'o', '\n'});
    test::writeFile("text.zvk", {'h', 'e', 'l', 'l', 'o', '\n'});
    const struct {
        std::string file;
        int code;
        // Looked for in both outputs joined, so a case does not settle which of the two carries
        // the text.
        std::string said;  // in what info prints
    } cases[] = {
        {(samples / "fruits.zvk").string(), 0,
         "closing mark: right (the file ends as a whole ZVK reel file ends)"},
        {"cut.zvk", 1, "closing mark: missing or wrong"},
        {(samples / "horshoe.pcx").string(), 0, "its own palette shows them as the editor does"},
        {"repainted.pcx", 0, "otherwise than the editor (convert --remap takes them by colour)"},
        {"text.pcx", 1, "text.pcx: not a PCX picture of one plane of 8 bits"},
        {"text.zvk", 1, "text.zvk: not a ZVK reel file"},
    };
    // info writes no file, so the samples are read where they lie, without a copy.
    for (const auto& c : cases) {
        ToolRun run = vldreel({"info", c.file});
        EXPECT_EQ(run.code, c.code) << c.file << ": " << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos)
            << c.file << ": " << run.out << run.err;
    }
    // The ZVK file's icons as convert makes them, each with its drawing.
    ToolRun run = vldreel({"info", (samples / "fruits.zvk").string()});
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    // The size told must be that of the file read above.
    EXPECT_NE(line.find("a ZVK reel file of " + std::to_string(zvk.size()) + " bytes"),
              std::string::npos)
        << line;
    // The same columns as for a reel data file: the colour count starts after the first three
    // characters.
    for (int icon = 1; icon <= kIconCount && std::getline(lines, line); ++icon)
        EXPECT_GT(std::atoi(line.substr(3).c_str()), 2) << "icon " << icon << ": " << line;
}

}  // namespace
}  // namespace vld
