// The file name prompt: the keys it takes, and where the name it shows stands.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/core/layout.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

namespace fs = std::filesystem;

TEST_F(FilesTest, ATypedNameFollowsItsLabelWholeAndStaysInsideThePanel) {
    struct Case {
        const char* command;  // the shortcut's key
        std::string name;     // as typed
        std::string shown;
    };
    for (const Case& c : {Case{"\x13", "abcdefgh", "Save:abcdefgh"},    // Ctrl+S
                          Case{"\x05", "abcdefgh", "Export:abcdefgh"},  // Ctrl+E
                          Case{"\x05", "abcdefgh\b", "Export:abcdefg"},
                          Case{"\x05", "abcdefg", "Export:abcdefg\xDB"}}) {  // the cursor
        test::EditorScreenFixture fresh;
        Framebuffer::Pixels before = fresh.machine.screen().pixels;
        // The button's release and the prompt's two looks for waiting keys, then the name.
        fresh.machine.type(c.command).idle().idle().idle().type(c.name).idle();
        fresh.runMainLoop();
        EXPECT_EQ(test::panelLine(fresh.ed, 0).text.substr(0, c.shown.size()), c.shown);
        for (int x = layout::kMessagePanel.x2 + 1; x < kScreenWidth; ++x) {
            for (int y = 94; y <= 101; ++y) {
                ASSERT_EQ(fresh.machine.screen().at(x, y), before[y * kScreenWidth + x])
                    << c.shown << ": (" << x << "," << y << ") right of the panel";
            }
        }
    }
}

struct PromptCase {
    const char* name;
    std::string keys;
    std::string typed;
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const PromptCase& c, std::ostream* out) {
    *out << c.name;
}

class PromptTest : public FilesTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTest, TakesOnlyFileNameCharacters) {
    save(GetParam().keys);
    run();
    EXPECT_EQ(test::readText(ed, 510, 78, 15).text, "Save:" + GetParam().typed)
        << "the name stays a line up";
    EXPECT_EQ(ed.state.fileName.str(), GetParam().typed);
    EXPECT_TRUE(fs::exists(GetParam().typed + ".rdf"));
}

INSTANTIATE_TEST_SUITE_P(Keys, PromptTest,
                         ::testing::Values(PromptCase{"Backspace", "abc\bd", "abd"},
                                           PromptCase{"NineLetters", "abcdefghi", "abcdefgh"},
                                           PromptCase{"Ignored", "a\x1b _:\\b", "ab"},
                                           PromptCase{"TypedExtension", "fruits.rdf", "fruits"},
                                           PromptCase{"DotTakenBack", "ab.c\bd", "abd"},
                                           PromptCase{"ExtendedKeys", std::string("\0H\0K!-7", 7),
                                                      "HK!-7"},
                                           PromptCase{"BackspaceOnEmpty", "\b\bz", "z"}),
                         [](const auto& prompt) { return prompt.param.name; });

}  // namespace
}  // namespace vld::test
