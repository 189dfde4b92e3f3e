// Sheets laid out as asked, one icon out, and pictures whose descriptions another tool took.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "editor/files/png_image.h"
#include "editor/files/reel_data_file.h"
#include "tests/reel_tool_runs.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

using test::vldreel;

// Gives each test its own copy of the sample set. The tests and the tool name files by relative
// paths, so both must resolve them against the same folder.
class SheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without options copy_file fails if the target exists, so the folder must not hold a
        // fruits.rdf yet.
        fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "fruits.rdf");
    }
    // The PNG again with no text chunks, as a tool that strips them writes it.
    void writeWithoutTexts(const std::string& from, const std::string& to) {
        std::vector<uint8_t> bytes = test::readFile(from);
        // Both numbers lie above the largest sheet made here, 12544 x 1024.
        PngDecoding decoded = decodePng(bytes, 16384, 16384);
        // A failed ASSERT returns from this helper only, before `to` is written; the calling test
        // goes on.
        ASSERT_TRUE(decoded.image) << from;
        const PngImage& image = *decoded.image;
        // Indices and palette are passed on as decoded, so the pixels stay the same and only the
        // texts are lost.
        auto png = encodeIndexedPng(image.width, image.height, image.indices, image.palette);
        ASSERT_TRUE(png);
        test::writeFile(to, *png);
    }
    // A member, so it is built before SetUp copies into it and destroyed after the test body.
    test::TemporaryDirectory directory;
};

// Each layout comes back whole: from the sheet's own record of it, and from the command line
// once that record is gone.
TEST_F(SheetTest, EachLayoutImportsBackToTheSameSet) {
    // Width is (columns * 64 + (columns - 1) * padding) * scale, and height is the same with rows,
    // which are ten icons over the columns, rounded up. For {4, 3, 2}: (256 + 9) * 2 = 530 wide,
    // and with 3 rows (192 + 6) * 2 = 396 high.
    const struct {
        int columns, padding, scale;
        int width, height;
    } layouts[] = {
        {10, 0, 1, 640, 64}, {1, 0, 1, 64, 640},   {5, 2, 1, 328, 130}, {4, 3, 2, 530, 396},
        {3, 0, 3, 576, 768}, {7, 16, 1, 544, 144}, {2, 1, 1, 129, 324}, {10, 16, 16, 12544, 1024},
    };
    for (const auto& l : layouts) {
        std::string name = std::to_string(l.columns) + "x" + std::to_string(l.padding) + "x" +
                           std::to_string(l.scale);
        std::string folder = "out-" + name;
        test::ToolRun run =
            vldreel({"export", "fruits.rdf", folder, "--columns", std::to_string(l.columns),
                     "--padding", std::to_string(l.padding), "--scale", std::to_string(l.scale)});
        ASSERT_EQ(run.code, 0) << name << ": " << run.err;
        std::string sheet = folder + "/fruits-sheet.png";
        // Only the size is used from this decoding, not the pixels.
        PngDecoding decoded = decodePng(test::readFile(sheet), 0, 0);
        EXPECT_EQ(decoded.width, l.width) << name;
        EXPECT_EQ(decoded.height, l.height) << name;

        // No layout options here: the sheet's own texts must supply them. Comparing whole files
        // covers the descriptions as well as the pixels.
        run = vldreel({"import", name + ".rdf", sheet});
        ASSERT_EQ(run.code, 0) << name << ": " << run.err;
        EXPECT_EQ(test::readFile(name + ".rdf"), test::readFile("fruits.rdf")) << name;

        writeWithoutTexts(sheet, "bare.png");
        // The scale is not given, so it has to follow from the size: 530 wide against 265 for 4
        // columns padded by 3 makes 2.
        run = vldreel({"import", name + "-bare.rdf", "bare.png", "--columns",
                       std::to_string(l.columns), "--padding", std::to_string(l.padding)});
        ASSERT_EQ(run.code, 0) << name << ": " << run.err;
        // Only the pixels are compared, because the descriptions went with the text chunks.
        IconSet back = test::readReelSet(name + "-bare.rdf");
        IconSet fruits = test::readReelSet("fruits.rdf");
        for (int icon = 1; icon <= kIconCount; ++icon)
            EXPECT_EQ(back.icon(icon).bytes(), fruits.icon(icon).bytes()) << name << " " << icon;
        // Without padding the size alone tells the layout.
        if (l.padding == 0) {
            // Unpadded sheets differ in proportion for every column count from 1 to 10. A 576 x
            // 768 sheet is 3 to 4, which only 3 columns in 4 rows give.
            run = vldreel({"import", name + "-sized.rdf", "bare.png"});
            EXPECT_EQ(run.code, 0) << name << ": " << run.err;
        }
        fs::remove_all(folder);
    }
}

// The import names neither layout nor scale, and the result must match the sample byte for byte,
// descriptions included.
TEST_F(SheetTest, TheStripImportsBack) {
    ASSERT_EQ(vldreel({"strip", "fruits.rdf", "strip.png", "--scale", "2"}).code, 0);
    test::ToolRun run = vldreel({"import", "back.rdf", "strip.png"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(test::readFile("back.rdf"), test::readFile("fruits.rdf"));
}

TEST_F(SheetTest, ASheetOfTheWrongSizeSaysWhatItMustBe) {
    ASSERT_EQ(vldreel({"export", "fruits.rdf", "out", "--columns", "5", "--padding", "2"}).code, 0);
    writeWithoutTexts("out/fruits-sheet.png", "bare.png");
    // The picture is 5 * 64 + 4 * 2 = 328 by 2 * 64 + 2 = 130. Each case asks for something else:
    // no options means no padding, 5 columns without padding need 320 x 128, and 4 columns padded
    // by 2 need 262 x 196. None of these fits at a whole multiple.
    const struct {
        std::vector<std::string> options;
        std::string line;
    } cases[] = {
        {{},
         "bare.png: 328 x 130, a sheet of the ten in 1 to 10 columns (640 x 64 in one row, "
         "64 x 640 in one column) (or a whole multiple, up to 16 times)\n"},
        {{"--columns", "5"},
         "bare.png: 328 x 130, a sheet of 5 columns must be 320 x 128 (or a whole multiple, up "
         "to 16 times)\n"},
        {{"--columns", "4", "--padding", "2"},
         "bare.png: 328 x 130, a sheet of 4 columns padded by 2 must be 262 x 196 (or a whole "
         "multiple, up to 16 times)\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> command = {"import", "new.rdf", "bare.png"};
        command.insert(command.end(), c.options.begin(), c.options.end());
        test::ToolRun run = vldreel(command);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, c.line);
        // A refused import must leave no output behind. All cases share this name, so a file left
        // by one would fail the later ones too.
        EXPECT_FALSE(fs::exists("new.rdf"));
    }
}

// The data file gives each icon's rectangle: cut from the sheet there, it is that icon.
TEST_F(SheetTest, TheDataFileSaysWhereEachIconLies) {
    ASSERT_EQ(vldreel({"export", "fruits.rdf", "out", "--columns", "4", "--padding", "3", "--scale",
                       "2", "--data", "fruits.json"})
                  .code,
              0);
    std::vector<uint8_t> bytes = test::readFile("out/fruits.json");
    std::string json(bytes.begin(), bytes.end());
    PngDecoding sheet = decodePng(test::readFile("out/fruits-sheet.png"), 4096, 4096);
    ASSERT_TRUE(sheet.image);
    IconSet fruits = test::readReelSet("fruits.rdf");
    for (int icon = 1; icon <= kIconCount; ++icon) {
        // The comma after the number keeps the search for icon 1 from matching icon 10.
        size_t at = json.find("\"icon\": " + std::to_string(icon) + ",");
        ASSERT_NE(at, std::string::npos) << icon;
        int x = -1, y = -1, w = 0, h = 0;
        // The search starts at this icon's number, and its rectangle comes later in the same
        // entry, so the first "frame" found is its own. The closing quote keeps "frames" from
        // matching. All four numbers must be read.
        ASSERT_EQ(
            std::sscanf(json.c_str() + json.find("\"frame\"", at),
                        "\"frame\": {\"x\": %d, \"y\": %d, \"w\": %d, \"h\": %d}", &x, &y, &w, &h),
            4)
            << icon;
        // An icon is 64 pixels a side, doubled by the scale of 2.
        EXPECT_EQ(w, 128);
        EXPECT_EQ(h, 128);
        // The sheet's indices run row by row from 0, while icon coordinates start at 1. At scale 2
        // each icon pixel covers a 2 x 2 block: px 0 and 1 both give column 1, and px 127 gives
        // column 64.
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px)
                ASSERT_EQ(
                    sheet.image->indices[static_cast<size_t>((y + py) * sheet.width + x + px)],
                    fruits.icon(icon).at(px / 2 + 1, py / 2 + 1))
                    << "icon " << icon << " at " << px << "," << py;
        }
    }
    // The quote right after BAR also shows that the padding was taken off.
    EXPECT_NE(json.find("\"description\": \"BAR\""), std::string::npos) << json;
    // A data name with a folder in it is refused with code 2, while a sheet of the wrong size
    // gives 1.
    EXPECT_EQ(vldreel({"export", "fruits.rdf", "out2", "--data", "sub/x.json"}).code, 2);
}

TEST_F(SheetTest, ExportOfOneIconWritesThatIconAlone) {
    ASSERT_EQ(vldreel({"export", "fruits.rdf", "all"}).code, 0);
    test::ToolRun run = vldreel({"export", "fruits.rdf", "one", "--icon", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Built through fs::path so that the separator is the platform's own.
    EXPECT_EQ(run.out, "wrote " + (fs::path("one") / "fruits-03.png").string() + "\n");
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator("one")) written.push_back(entry.path());
    // Comparing the whole listing shows that no sheet or other icon was written beside it.
    EXPECT_EQ(written, std::vector<fs::path>{fs::path("one") / "fruits-03.png"});
    EXPECT_EQ(test::readFile("one/fruits-03.png"), test::readFile("all/fruits-03.png"));
    // Asking for one icon together with a sheet layout is refused with code 2.
    EXPECT_EQ(vldreel({"export", "fruits.rdf", "two", "--icon", "3", "--columns", "2"}).code, 2);
}

// A picture whose text another tool stripped says so: the whole set's descriptions are left
// empty, one icon's is kept. A description that was empty when exported is no news.
TEST_F(SheetTest, PicturesWithoutDescriptionsSaySo) {
    IconSet set = test::readReelSet("fruits.rdf");
    // Icon 5 has no description from the start, so the unstripped sheet in the first case must
    // import without a message about it.
    set.description(5) = "";
    test::writeFile("blank5.rdf", encodeReelDataFile(set));
    ASSERT_EQ(vldreel({"export", "blank5.rdf", "out"}).code, 0);
    writeWithoutTexts("out/blank5-sheet.png", "stripped-sheet.png");
    writeWithoutTexts("out/blank5-04.png", "stripped-04.png");
    // Ten separate pictures in icon order, of which only the fourth has lost its text; the message
    // must name that icon alone.
    std::vector<std::string> tenWithOneStripped = {"import", "ten.rdf"};
    for (int icon = 1; icon <= kIconCount; ++icon) {
        char name[32];
        std::snprintf(name, sizeof name, "out/blank5-%02d.png", icon);
        tenWithOneStripped.push_back(icon == 4 ? "stripped-04.png" : name);
    }
    // The last case imports into the existing fruits.rdf, replacing one icon, so there is an old
    // description to keep. The others write new sets, where the missing text leaves the
    // description empty.
    const struct {
        std::vector<std::string> command;
        std::string err;
        std::string reel;
        std::string description4;
    } cases[] = {
        {{"import", "sheet.rdf", "out/blank5-sheet.png"}, "", "sheet.rdf", "BAR"},
        {{"import", "stripped.rdf", "stripped-sheet.png"},
         "stripped-sheet.png: no description in it for the ten icons (another tool may have "
         "stripped its text); left empty\n",
         "stripped.rdf",
         ""},
        {tenWithOneStripped,
         "stripped-04.png: no description in it for icon 4 (another tool may have stripped its "
         "text); left empty\n",
         "ten.rdf", ""},
        {{"import", "fruits.rdf", "--icon", "4", "stripped-04.png"},
         "stripped-04.png: no description in it for icon 4 (another tool may have stripped its "
         "text); the description is kept\n",
         "fruits.rdf",
         "BAR"},
    };
    for (const auto& c : cases) {
        test::ToolRun run = vldreel(c.command);
        // Missing descriptions are only reported; the import still succeeds with code 0.
        EXPECT_EQ(run.code, 0) << c.command[1] << ": " << run.err;
        EXPECT_EQ(run.err, c.err) << c.command[1];
        std::string description = test::readReelSet(c.reel).description(4).str();
        // Compared as a prefix, since the stored description may be padded with spaces after
        // "BAR".
        EXPECT_EQ(description.substr(0, c.description4.size()), c.description4) << c.command[1];
        // An empty expectation matches any prefix, so this case needs its own check that nothing
        // but spaces is there.
        if (c.description4.empty()) {
            EXPECT_EQ(description.find_first_not_of(' '), std::string::npos) << c.command[1];
        }
    }
}

}  // namespace
}  // namespace vld
