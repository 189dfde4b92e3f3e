// A job of several files killed halfway, settled by the next save or export, which says how.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editor/files/safe_write.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
// Runs the job in a child process that strace kills as the job's Nth call of `call` begins, as
// a crash would; false where strace cannot be had.
bool killedAt(const std::function<void()>& job, const std::string& call, int nth) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) return false;
    pid_t child = ::fork();
    if (child == 0) {
        ::raise(SIGSTOP);  // until strace holds it
        job();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, WUNTRACED);
    std::string pid = std::to_string(child);
    std::string command = "strace -qq -o /dev/null -e trace=" + call + " -e inject=" + call +
                          ":signal=KILL:when=" + std::to_string(nth) + " -p " + pid + " &";
    if (std::system(command.c_str()) != 0) return false;
    for (int tries = 0; tries < 500; ++tries) {
        std::ifstream proc("/proc/" + pid + "/status");
        std::string line;
        bool traced = false;
        while (std::getline(proc, line))
            traced = traced || (line.rfind("TracerPid:", 0) == 0 &&
                                line.find_first_of("123456789") != std::string::npos);
        if (traced) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGCONT);
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

#endif

TEST_F(FilesTest, AJobKilledHalfwayIsSettledByTheNextWriteAndTold) {
    VLD_POSIX_ONLY("strace to kill a job at a rename");
#ifndef _WIN32
    struct Case {
        std::string call;  // where the job is killed
        int nth;
        std::string told;
        std::vector<uint8_t> afterwards;  // in each of the job's files
    };
    const std::vector<uint8_t> before{'o', 'l', 'd'}, job{'n', 'e', 'w'};
    // The journal's rename comes first, then one for each file; its removal after them all.
    for (const Case& c :
         {Case{"rename", 4, "Old job undone.", before}, Case{"unlink", 1, "Old job done.", job}}) {
        for (bool exporting : {true, false}) {
            SCOPED_TRACE(c.told + (exporting ? " by an export" : " by a save"));
            test::TemporaryDirectory own;
            std::vector<NamedFile> files;
            for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
                test::writeFile(name, before);
                files.push_back({name, job});
            }
            if (!killedAt([&] { writeFileSet(".", files, true); }, c.call, c.nth))
                GTEST_SKIP() << "no strace to kill the job with";
            if (exporting) {
                machine.type("\x05");
                typeAtPrompt("fresh\r");
            } else {
                save("fresh");
            }
            run();
            EXPECT_EQ(message(), "Ok.");
            EXPECT_EQ(message(2), c.told);
            for (const NamedFile& file : files) EXPECT_EQ(test::readFile(file.name), c.afterwards);
            for (const auto& entry : fs::directory_iterator("."))
                EXPECT_NE(entry.path().filename().string()[0], '.') << "the job's folder is gone";
        }
    }
#endif
}

}  // namespace
}  // namespace vld::test
