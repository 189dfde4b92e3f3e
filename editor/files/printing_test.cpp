/*
 * Runs both ways of printing the order form, the editor's button and the title screen's, against a
 * scripted machine that records print jobs. A test writes the form, lines up the clicks or keys,
 * then runs the command and compares the recorded job or the panel's messages. The input has to be
 * lined up first, because the command reads its answer while it runs.
 */
#include "editor/files/printing.h"

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class PrintingTest : public test::ScreenTest {
  protected:
    test::TemporaryDirectory directory;
    void orderForm(const std::string& text) {
        test::writeFile("qj-order.doc", {text.begin(), text.end()});
    }
    void printFromTheEditor(const Rect& answer) {
        fixture.clickOn(layout::kPrintButton);
        fixture.clickOn(answer);
        fixture.runMainLoop();
    }
};

TEST_F(PrintingTest, EveryLineEndPrintsAsCrLf) {
    // Four lines ended by CR LF, LF, a lone CR and the end of the file; each must come out with CR
    // LF.
    orderForm("one\r\ntwo\nthree\rfour");
    printFromTheEditor(layout::kYesButton);
    ASSERT_EQ(machine.printJobs.size(), 1u);
    EXPECT_EQ(machine.printJobs[0], "one\r\ntwo\r\nthree\r\nfour\r\n");
    EXPECT_EQ(test::panelLine(ed, 2).text, "Printing ...");
    EXPECT_EQ(test::panelLine(ed, 1).text, "OK.");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 8);
}

TEST_F(PrintingTest, AFormWithLfLinesPrintsWholeAndLongLinesAreCut) {
    std::string form;
    for (int line = 0; line < 40; ++line) form += "line " + std::to_string(line) + "\n";
    form += std::string(300, 'x') + "\nlast\n";
    orderForm(form);
    printFromTheEditor(layout::kYesButton);
    ASSERT_EQ(machine.printJobs.size(), 1u);
    const std::string& job = machine.printJobs[0];
    EXPECT_NE(job.find("line 39\r\n"), std::string::npos);
    // Of the 300 characters 255 are kept; the other 45 are dropped, not carried into a line of
    // their own.
    EXPECT_NE(job.find(std::string(255, 'x') + "\r\nlast\r\n"), std::string::npos);
}

TEST_F(PrintingTest, APrinterThatDoesNotTakeTheJobIsAPrintError) {
    orderForm("one\r\n");
    machine.printerAccepts = false;
    printFromTheEditor(layout::kYesButton);
    EXPECT_EQ(test::panelLine(ed, 1).text, "Print error!");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 12);
}

TEST_F(PrintingTest, PrintingStopsAtAByte26) {
    orderForm("one\r\ntwo\r\n\x1ahidden\r\n");
    printFromTheEditor(layout::kYesButton);
    ASSERT_EQ(machine.printJobs.size(), 1u);
    EXPECT_EQ(machine.printJobs[0], "one\r\ntwo\r\n");
}

TEST_F(PrintingTest, NoPrintsNothingAndAMissingFormIsAPrintError) {
    orderForm("one\r\n");
    printFromTheEditor(layout::kNoButton);
    EXPECT_TRUE(machine.printJobs.empty());
    EXPECT_EQ(test::panelLine(ed, 1).text, "Aborted.");
    test::DataDirectoryOverride nowhere(directory.path() / "none");
    // With the data directory pointed elsewhere too, the search for the form finds nothing.
    std::filesystem::remove("qj-order.doc");
    printFromTheEditor(layout::kYesButton);
    EXPECT_TRUE(machine.printJobs.empty());
    EXPECT_EQ(test::panelLine(ed, 1).text, "Print error!");
}

TEST_F(PrintingTest, AtTheTitleYPrintsNDoesNotAndTheLastKeyCounts) {
    orderForm("form\r\n");
    struct Case {
        std::vector<std::string> typed;  // what is typed before each read of the keyboard
        bool prints;
    };
    // "q" is no answer, so the question reads again; of "NY", waiting together, the last key Y
    // decides.
    for (const Case& c :
         {Case{{"q", "y"}, true}, Case{{"n"}, false}, Case{{"NY"}, true}, Case{{"YN"}, false}}) {
        machine.printJobs.clear();
        machine.idle();  // the press on the title's print button is let go
        for (const std::string& keys : c.typed) machine.type(keys);
        printOrderFormAtTitle(ed);
        EXPECT_EQ(machine.printJobs.size(), c.prints ? 1u : 0u) << c.typed.back();
        EXPECT_EQ(machine.stepsLeft(), 0u);
    }
}

}  // namespace
}  // namespace vld
