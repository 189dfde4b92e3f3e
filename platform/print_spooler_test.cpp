/*
 * Checks PrintSpooler by what it leaves on disk: a shell script named lp, first on PATH, copies
 * its arguments and input into files, and a plain file or a FIFO plays the device. Each test sets
 * up one of these, prints, then checks the result and, where a job should arrive, the files.
 */
#include "platform/print_spooler.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/test_support.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

// Keeps the hanging lp case to about 300 ms rather than the default 5000.
constexpr uint32_t kShortLimit_ms = 300;
const auto kAlwaysWait = [] { return true; };

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A stand-in for the system's lp on PATH: it records its arguments and its input, then does
// what the test's script line says.
class FakeSpoolerTest : public ::testing::Test {
  protected:
    test::TemporaryDirectory directory;
    fs::path bin = directory.path() / "bin";
    // The fake folder comes first so that its lp wins, while the system folders still give the
    // script cat and sleep. Built from bin, so it must stay declared after it.
    test::EnvironmentOverride path{"PATH", bin.string() + ":/usr/bin:/bin"};
    PrintSpooler spooler{kShortLimit_ms};

    void fakeLp(const std::string& then) {
        fs::create_directories(bin);
        std::ofstream script(bin / "lp");
        script << "#!/bin/sh\necho \"$@\" > " << (directory.path() / "arguments") << "\ncat > "
               << (directory.path() / "job") << "\n"
               << then << "\n";
        // Closed before it is run: the text must be flushed, and Linux refuses to execute a file
        // still open for writing.
        script.close();
        fs::permissions(bin / "lp", fs::perms(0755));
    }
};

TEST_F(FakeSpoolerTest, AJobGoesRawToLpOnItsInput) {
    VLD_POSIX_ONLY("a shell script standing in for lp");
    fakeLp("exit 0");
    EXPECT_TRUE(spooler.print("form\r\nline two\r\n", kAlwaysWait));
    EXPECT_EQ(contents(directory.path() / "arguments"), "-o raw\n");
    EXPECT_EQ(contents(directory.path() / "job"), "form\r\nline two\r\n");
}

TEST_F(FakeSpoolerTest, ASpoolerThatFailsHangsOrIsMissingIsAFailure) {
    VLD_POSIX_ONLY("a shell script standing in for lp");
    fakeLp("exit 3");
    EXPECT_FALSE(spooler.print("form\r\n", kAlwaysWait)) << "lp exiting 3";
    fakeLp("sleep 60");
    EXPECT_FALSE(spooler.print("form\r\n", kAlwaysWait)) << "an lp that never ends is given up";
    fakeLp("exit 0");
    EXPECT_FALSE(spooler.print("form\r\n", [] { return false; }))
        << "the wait ends when the program must go";
    fs::remove(bin / "lp");
    // Leaves out the system folders, or a real lp could be found once the fake is gone.
    test::EnvironmentOverride nowhere{"PATH", bin.string()};
    EXPECT_FALSE(spooler.print("form\r\n", kAlwaysWait)) << "no lp at all";
}

TEST_F(FakeSpoolerTest, ADeviceGetsTheJobAppendedAndAFifoNobodyReadsFails) {
    fs::path device = directory.path() / "printer.txt";
    spooler.setDevice(device.string());
    EXPECT_TRUE(spooler.print("one\r\n", kAlwaysWait));
    EXPECT_TRUE(spooler.print("two\r\n", kAlwaysWait));
    EXPECT_EQ(contents(device), "one\r\ntwo\r\n");

    spooler.setDevice((directory.path() / "no" / "such" / "folder").string());
    EXPECT_FALSE(spooler.print("one\r\n", kAlwaysWait));

    VLD_POSIX_ONLY("FIFOs");
#ifndef _WIN32
    fs::path fifo = directory.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    spooler.setDevice(fifo.string());
    // With no reader the non-blocking open fails at once, so the time limit plays no part.
    EXPECT_FALSE(spooler.print("one\r\n", kAlwaysWait));
#endif
}

}  // namespace
}  // namespace vld
