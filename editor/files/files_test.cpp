// Saving, loading, importing and listing through the editor's own commands.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/files/outside_files.h"
#include "editor/files/pcx_import.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/safe_write.h"
#include "editor/files/text_reader.h"
#include "editor/screen/graphics_kernel.h"
#include "tests/test_support.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

// Plays scripted clicks and keys into an editor and checks what they leave behind on the message
// panel, in the document and in a scratch folder. A test first puts its files in place and queues
// its input, and nothing happens until `run()` plays the queue, so an answer to a question has to
// be queued before the question appears. Results are read afterwards: `message()` or `message(1)`
// is the newest panel line, and higher numbers go back in time. Two groups of tests skip the panel
// and hand files straight to the PCX and reel data readers.
constexpr uint8_t kLeft = kLeftButton, kRight = kRightButton;

class FilesTest : public test::ScreenTest {
  protected:
    // Gives the test an empty folder in which its relative names are resolved, so a listing of "."
    // shows just what the test and the editor made. Some loops below create a second one per case
    // to start from an empty folder again.
    test::TemporaryDirectory directory;
    // Keys for the next prompt, after the waiting keys its command throws away.
    void typeAtPrompt(const std::string& keys) { machine.idle().idle().type(keys); }
    // Queues the button, the name and Enter, but no answer to "Overwrite ?". A test whose file
    // already exists must queue a click on Yes or No right after this call, or the prompt's
    // question has no answer in the script.
    void save(const std::string& name) {
        click(layout::kSaveButton);
        typeAtPrompt(name + "\r");
    }
    void load(const std::string& name) {
        click(layout::kLoadButton);
        typeAtPrompt(name + "\r");
    }
    // A valid reel data file's bytes with every pixel of icon i (1..10) set to i.
    static std::vector<uint8_t> numberedSet() {
        // The file stores the pixels of the ten icons interleaved, one byte per icon for each
        // cell. Filled this way, bytes 34 to 43 are 1 to 10 and the pattern repeats, so a reader
        // that slips by one byte puts a wrong number into an icon.
        IconSet set;
        for (int icon = 1; icon <= kIconCount; ++icon)
            set.icon(icon).fill(static_cast<uint8_t>(icon));
        return encodeReelDataFile(set);
    }
};

// --- reel data file -----------------------------------------------------------------------

// Where a set has a file, Ctrl+S writes it back: no prompt (the script has no name for one)
// and no "File exists." for the very file the set came from.
TEST_F(FilesTest, CtrlSWritesBackTheFileTheSetWasLoadedFromOrSavedAs) {
    const std::string kCtrlS = "\x13";
    // Rows and columns count from 1 and each cell takes ten bytes, so (5,6) is at 34 + (5 * 64 +
    // 4) * 10 = 3274. The 34 bytes before the pixels are the header and the single byte that
    // follows it.
    const size_t cell5x6 = 34 + ((6 - 1) * 64 + (5 - 1)) * 10;  // icon 1's byte
    test::writeFile("Fruit.RDF", numberedSet());
    // The typed name differs in case from the file on disk. The write back must go to the name
    // found on disk, or a file system that tells cases apart would end up with a second file,
    // "fruit.rdf".
    load("fruit");
    clickCell(5, 6);
    machine.type(kCtrlS).idle();
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_TRUE(ed.state.saved);
    EXPECT_EQ(test::readFile("Fruit.RDF")[cell5x6], 0) << "the loaded file is written";
    EXPECT_FALSE(fs::exists("fruit.rdf"));

    // No file of this name exists yet, so no question comes up. From here on the set belongs to
    // "mine", and the next Ctrl+S must follow the save and not the earlier load.
    save("mine");
    clickCell(5, 7);
    machine.type(kCtrlS).idle();
    run();
    // 640 bytes are one row, 64 cells of ten icons, so this is cell (5,7), painted after the set
    // was saved as "mine". The same byte in the first file must still hold its 1.
    EXPECT_EQ(test::readFile("mine.rdf")[cell5x6 + 640], 0) << "the file saved as is written";
    EXPECT_EQ(test::readFile("Fruit.RDF")[cell5x6 + 640], 1) << "not the one loaded before";
    EXPECT_EQ(ed.state.fileName.str(), "mine");
}

TEST_F(FilesTest, ASavedFileHasItsExactLayoutAndLoadsBack) {
    PixelGrid& first = ed.icons.icon(1);
    // 10, 13 and 26 are the bytes of LF, CR and the end-of-text mark. As pixels they must pass
    // through untouched; text handling that translated line ends or stopped at 26 would shift or
    // cut the picture.
    first.at(1, 1) = 10;  // the first pixel byte
    first.at(2, 1) = 13;
    first.at(3, 1) = 26;
    ed.icons.icon(10).at(64, 64) = 26;  // the last one
    ed.icons.description(1) = "ten chars!";
    ed.state.saved = false;
    redrawBoard(ed);
    save("reels");
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_TRUE(ed.state.saved);
    EXPECT_EQ(ed.state.fileName.str(), "reels");
    EXPECT_EQ(ed.icons.description(1).size(), 45u) << "padded in memory too";
    std::vector<uint8_t> bytes = test::readFile("reels.rdf");
    // 34 bytes stand before the pixels, which take 64 * 64 * 10 = 40960 and end at 40994. Ten
    // descriptions of 45 characters with CR and LF take 470 more, up to 41464, and six bytes close
    // the file.
    ASSERT_EQ(bytes.size(), 41470u);
    EXPECT_EQ(bytes[33], 26);
    EXPECT_EQ(bytes[34], 10);
    // The neighbour on the right is ten bytes on, because the bytes between belong to the same
    // cell of icons 2 to 10.
    EXPECT_EQ(bytes[34 + 10], 13) << "pixel (2,1) of icon 1";
    EXPECT_EQ(bytes[40993], 26);
    // The first description fills 40994 to 41040: ten characters typed, 35 spaces to make 45, then
    // the line end.
    EXPECT_EQ(std::string(bytes.begin() + 40994, bytes.begin() + 41041),
              "ten chars!" + std::string(35, ' ') + "\r\n");

    // Keeps a copy to compare with, then empties the icons and moves the current icon and the undo
    // flag off the values expected after a load. Without this, a load that did nothing would pass
    // the checks below.
    IconSet written = ed.icons;
    for (int icon = 1; icon <= kIconCount; ++icon) ed.icons.icon(icon).fill(0);
    ed.state.currentIcon = 3;
    ed.state.undoAvailable = true;
    load("REELS");  // found without regard to case
    run();
    EXPECT_EQ(message(), "Ok.");
    for (int icon = 1; icon <= kIconCount; ++icon)
        EXPECT_EQ(ed.icons.icon(icon), written.icon(icon));
    EXPECT_EQ(ed.icons.description(1).size(), 45u);
    EXPECT_EQ(ed.state.currentIcon, 1);
    EXPECT_FALSE(ed.state.undoAvailable);
}

TEST_F(FilesTest, SavingOverAFileAsksFirst) {
    // Three bytes are enough to tell the old file from a saved one of 41470 bytes, so the size
    // alone shows whether an answer led to a write.
    test::writeFile("Reels.RDF", {1, 2, 3});
    save("reels");
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(3), "File exists.");
    EXPECT_EQ(message(2), "Overwrite ?");
    EXPECT_EQ(message(1), "Aborted.");
    EXPECT_EQ(test::readFile("Reels.RDF").size(), 3u);
    save("reels");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(test::readFile("Reels.RDF").size(), 41470u)
        << "the file of the other case is the one written";
    // The size check would also pass where "reels.rdf" had been written beside the old file and
    // the names ignore case. Listing the folder shows that there is still one entry, with its old
    // spelling.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Reels.RDF"}) << "no second file of another case";
}

TEST_F(FilesTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    // A directory where the file should go cannot be replaced.
    fs::create_directory("blocked.rdf");
    // Starts from unsaved, so that the flag still being false at the end means something. The
    // folder counts as an existing file for the prompt, which is why a Yes is queued although the
    // save cannot succeed.
    ed.state.saved = false;
    ed.icons.description(1) = "short";
    save("blocked");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Save error.");
    EXPECT_FALSE(ed.state.saved);
    EXPECT_EQ(ed.state.fileName.str(), "<none>");
    EXPECT_EQ(ed.icons.description(1).str(), "short") << "padded only by a save that worked";

    // A full disk, simulated by a file size limit: the old file stays whole.
    VLD_POSIX_ONLY("a file size limit (setrlimit)");
#ifndef _WIN32
    test::writeFile("full.rdf", numberedSet());
    // Writing past the size limit raises SIGXFSZ, whose default action ends the process. Ignored,
    // it lets the write fail with an error instead, which is the path under test.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // 1000 bytes are far below the 41470 a set needs, so the write breaks off partway through.
    rlimit small{1000, old.rlim_max};  // the soft limit only, so that it can be lifted again
    setrlimit(RLIMIT_FSIZE, &small);
    save("full");
    click(layout::kYesButton);
    run();
    // The limit holds for the whole process, so it is lifted before the checks and before later
    // tests write their own files.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(message(), "Save error.");
    EXPECT_EQ(test::readFile("full.rdf"), numberedSet());
    // Counts hidden names, adding 1 for each that starts with a dot. The iterator leaves out "."
    // and "..", so a hit is a real leftover of the interrupted write.
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator("."))
        leftovers += entry.path().filename().string()[0] == '.';
    EXPECT_EQ(leftovers, 0) << "no half-written file is left behind";
#endif
}

TEST_F(FilesTest, ASaveTheStorageRefusesIsASaveError) {
    // A browser's storage that refuses what was written (full, blocked): the write itself went
    // well, and yet nothing may say the set is saved.
    machine.keepsFiles = false;
    ed.state.saved = false;
    save("refused");
    run();
    EXPECT_EQ(message(), "Save error.");
    EXPECT_FALSE(ed.state.saved);
    EXPECT_EQ(ed.state.fileName.str(), "<none>");
    EXPECT_TRUE(fs::exists("refused.rdf")) << "the file stays in the folder until it is kept";
}

TEST_F(FilesTest, AFailedExportOfThePngsLeavesTheFolderAsItWas) {
    // A real picture is loaded because the test depends on sizes: each icon has to fit below the
    // limit of 2000 bytes set further down, and the sheet of all ten has to exceed it. The check
    // of the sheet's size at the end confirms the second half.
    TextReader sample;
    bool trailerOk = false;
    ASSERT_TRUE(sample.open(test::dataDirectory() / "samples" / "fruits.rdf") &&
                readReelDataFile(sample, ed.icons, trailerOk));
    redrawBoard(ed);
    test::writeFile("pngs-01.png", {'o', 'l', 'd'});
    // A disk that takes the icons (about 1 KB each) but not the sheet of all ten.
    VLD_POSIX_ONLY("a file size limit (setrlimit)");
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small{2000, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // One of the export's names, "pngs-01.png", is already there, so the export asks before it
    // writes and the script answers Yes.
    machine.type("\x05");  // Ctrl+E
    typeAtPrompt("pngs\r");
    click(layout::kYesButton);
    run();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(message(), "Export error.");
    // The failure comes from one file of the set, yet the files that did fit must be gone too. An
    // export counts as a whole: either its files are all in place or the folder looks as it did.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator("."))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"pngs-01.png"}) << "only what was there before";
    EXPECT_EQ(test::readFile("pngs-01.png"), (std::vector<uint8_t>{'o', 'l', 'd'}));

    // Repeats the same input without the limit. That it now succeeds shows that the size limit,
    // and not the name or the old file, stopped the first attempt.
    machine.type("\x05");
    typeAtPrompt("pngs\r");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_EQ(fs::file_size("pngs-sheet.png") > 2000, true);
    EXPECT_NE(test::readFile("pngs-01.png").size(), 3u) << "replaced once the disk takes it";
#endif
}

#ifndef _WIN32
// What stands at the name of a save or of one of an export's files, made for real.
enum class InTheWay { device, fifo, socket, folder };

// Returns void because a failed ASSERT leaves the function it stands in. It ends this helper but
// not the calling test, which goes on to its own checks.
void makeInTheWay(InTheWay kind, const std::string& name) {
    switch (kind) {
        case InTheWay::device:
            ASSERT_EQ(::mknod(name.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            break;
        case InTheWay::fifo:
            ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
            break;
        case InTheWay::socket: {
            // Binding a Unix socket to a path creates an entry in the folder, and closing the
            // descriptor does not remove it. That leaves a socket file with no process behind it.
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Copies at most one byte less than the field holds. The structure was zeroed on
            // creation, so the path stays terminated.
            name.copy(address.sun_path, sizeof address.sun_path - 1);
            ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
            break;
        }
        case InTheWay::folder:
            fs::create_directory(name);
            break;
    }
}

#endif

TEST_F(FilesTest, SaveAndExportReplaceOnlyRegularFilesAndSayWhatIsInTheWay) {
    VLD_POSIX_ONLY("device nodes, FIFOs and sockets made in a folder");
#ifndef _WIN32
    struct Case {
        InTheWay kind;
        std::string reason;
    };
    if (::geteuid() != 0) GTEST_SKIP() << "device nodes are made by root";
    for (const Case& c :
         {Case{InTheWay::device, "Is a device."}, Case{InTheWay::fifo, "Is a FIFO."},
          Case{InTheWay::socket, "Is a socket."}, Case{InTheWay::folder, "Is a folder."}}) {
        SCOPED_TRACE(c.reason);
        // A folder for each kind, because the names "thing.rdf" and "set-05.png" are used again
        // for the next one and must be free.
        test::TemporaryDirectory own;
        makeInTheWay(c.kind, "thing.rdf");
        fs::create_symlink("thing.rdf", "linked.rdf");  // followed, as a save follows links
        // The export writes numbered icon files, so this blocks the fifth of them. A single bad
        // name in the middle must be enough to stop the set.
        makeInTheWay(c.kind, "set-05.png");
        // Both names lead to the same thing, one directly and one through the link. The reason
        // shown must be that of the link's target, so it is the same for both.
        for (std::string name : {"thing", "linked"}) {
            ed.state.saved = false;
            save(name);
            click(layout::kYesButton);
            run();
            EXPECT_EQ(message(), "Save error.");
            EXPECT_EQ(message(2), c.reason);
            EXPECT_FALSE(ed.state.saved);
        }
        machine.type("\x05");  // Ctrl+E
        typeAtPrompt("set\r");
        click(layout::kYesButton);
        run();
        EXPECT_EQ(message(), "Export error.");
        EXPECT_EQ(message(2), c.reason);
        // After two refused saves and a refused export, the three names made at the start are the
        // whole folder: no icon, no sheet and no temporary file. Sorting is needed because the
        // iterator gives names in no fixed order.
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator("."))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"linked.rdf", "set-05.png", "thing.rdf"}));
        // `symlink_status` looks at the entry itself and follows no link. Both entries having one
        // type that is not a regular file shows that neither was replaced by a written file.
        EXPECT_EQ(fs::symlink_status("thing.rdf").type(), fs::symlink_status("set-05.png").type());
        EXPECT_NE(fs::symlink_status("thing.rdf").type(), fs::file_type::regular);
    }
#endif
}

TEST_F(FilesTest, AnExportWhoseTwoNamesAreOneFileWritesNothing) {
    VLD_POSIX_ONLY("symbolic links, which wine does not make");
#ifndef _WIN32
    test::writeFile("set-02.png", {'o', 'l', 'd'});
    // Two names of the export now lead to one file, so the second icon written would overwrite the
    // first. The job has to notice this after following the links and before it moves anything,
    // hence the old bytes and the absent sheet below.
    fs::create_symlink("set-02.png", "set-01.png");
    machine.type("\x05");
    typeAtPrompt("set\r");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Export error.");
    EXPECT_EQ(message(2), "One file twice.");
    EXPECT_EQ(test::readFile("set-02.png"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(fs::exists("set-sheet.png"));
#endif
}

TEST_F(FilesTest, AnExportThroughALinkToNothingYetAsksFirst) {
    VLD_POSIX_ONLY("symbolic links, which wine does not make");
#ifndef _WIN32
    fs::create_directory("elsewhere");
    // The target does not exist, so `fs::exists` on the link is false as well. The prompt must
    // still ask, because a write through the link would create a file in another folder.
    fs::create_symlink("elsewhere/taken.png", "set-03.png");
    machine.type("\x05");
    typeAtPrompt("set\r");
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(2), "Overwrite ?");
    EXPECT_FALSE(fs::exists("elsewhere/taken.png")) << "nothing is written without a yes";
    EXPECT_FALSE(fs::exists("set-sheet.png"));

    // The second pass starts from the same state, since No wrote nothing. With Yes the icon goes
    // to the link's target.
    machine.type("\x05");
    typeAtPrompt("set\r");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_TRUE(fs::is_regular_file("elsewhere/taken.png")) << "asked, the link is followed";
#endif
}

#ifndef _WIN32
// Runs the job in a child process that strace kills as the job's Nth call of `call` begins, as
// a crash would; false where strace cannot be had.
bool killedAt(const std::function<void()>& job, const std::string& call, int nth) {
    // strace's version call doubles as a test for its presence. Callers treat false as a reason to
    // skip, so a machine without it reports no failure.
    if (std::system("strace -V >/dev/null 2>&1") != 0) return false;
    // The child starts as a copy of the test process and shares the folder on disk, so what it
    // wrote before it died is there for the parent to find. It leaves with `_exit`, which runs
    // none of the test program's own clean-up.
    pid_t child = ::fork();
    if (child == 0) {
        ::raise(SIGSTOP);  // until strace holds it
        job();
        ::_exit(0);
    }
    // WUNTRACED makes the wait return when the child stops itself, not just when it ends.
    // Attaching earlier could find the child not yet stopped, with its calls already running.
    int status = 0;
    ::waitpid(child, &status, WUNTRACED);
    std::string pid = std::to_string(child);
    // The signal is injected at the given occurrence of one system call, counted from when strace
    // attaches. The trailing "&" is needed because strace runs until the child ends; in the
    // foreground it would wait for a child that is still stopped.
    std::string command = "strace -qq -o /dev/null -e trace=" + call + " -e inject=" + call +
                          ":signal=KILL:when=" + std::to_string(nth) + " -p " + pid + " &";
    if (std::system(command.c_str()) != 0) return false;
    // The shell returns before strace has attached, so the child's status is polled until its
    // TracerPid is no longer 0, for up to 500 * 10 ms, or 5 seconds. Letting the child go on too
    // early would miss calls and move the point where it dies.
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
    // A job that makes fewer calls than `nth`, or that strace never caught, ends normally and
    // gives false. Only an end by SIGKILL counts as the crash that was asked for.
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
    // Old and new contents differ in their bytes, so each file shows by itself which side of the
    // move it is on. Killed at the fourth rename, the job has placed two of its four files and is
    // taken back; killed as it removes the journal, it has placed all four and is finished.
    const std::vector<uint8_t> before{'o', 'l', 'd'}, job{'n', 'e', 'w'};
    // The journal's rename comes first, then one for each file; its removal after them all.
    for (const Case& c :
         {Case{"rename", 4, "Old job undone.", before}, Case{"unlink", 1, "Old job done.", job}}) {
        // Saving and exporting must both settle the old job first, so each kind of cut is tried
        // with each command. The killed job is made anew every time, because settling it removes
        // its folder.
        for (bool exporting : {true, false}) {
            SCOPED_TRACE(c.told + (exporting ? " by an export" : " by a save"));
            test::TemporaryDirectory own;
            std::vector<NamedFile> files;
            for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
                test::writeFile(name, before);
                files.push_back({name, job});
            }
            // Runs against the real disk in the child, which dies holding the job's folder. Its
            // hold ends with the process, which is how the next write can tell a dead job from a
            // live one.
            if (!killedAt([&] { writeFileSet(".", files, true); }, c.call, c.nth))
                GTEST_SKIP() << "no strace to kill the job with";
            if (exporting) {
                machine.type("\x05");
                typeAtPrompt("fresh\r");
            } else {
                // The new name matches none of the job's files, so no overwrite question gets
                // between the settling message and "Ok.".
                save("fresh");
            }
            run();
            EXPECT_EQ(message(), "Ok.");
            EXPECT_EQ(message(2), c.told);
            for (const NamedFile& file : files) EXPECT_EQ(test::readFile(file.name), c.afterwards);
            // The job's folder has a name starting with ".vld-", so a dot at the front of an entry
            // would be that folder, still there after the settling.
            for (const auto& entry : fs::directory_iterator("."))
                EXPECT_NE(entry.path().filename().string()[0], '.') << "the job's folder is gone";
        }
    }
#endif
}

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
        // Each case leaves its prompt open, as no Enter is typed, so the next one needs an editor
        // of its own.
        test::EditorScreenFixture fresh;
        Framebuffer::Pixels before = fresh.machine.screen().pixels;
        // The button's release and the prompt's two looks for waiting keys, then the name.
        fresh.machine.type(c.command).idle().idle().idle().type(c.name).idle();
        fresh.runMainLoop();
        // Compares just the start of the line. The case with the backspace therefore says nothing
        // about the cursor behind "abcdefg", while the last case includes it in the expected text.
        // At eight characters the name is full.
        EXPECT_EQ(test::panelLine(fresh.ed, 0).text.substr(0, c.shown.size()), c.shown);
        // The longest text is "Export:" with eight letters, 15 characters. Every pixel right of
        // the panel in rows 94 to 101 must be as it was before the key, so neither the name nor
        // the cursor spills over.
        for (int x = layout::kMessagePanel.x2 + 1; x < kScreenWidth; ++x) {
            for (int y = 94; y <= 101; ++y) {
                ASSERT_EQ(fresh.machine.screen().at(x, y), before[y * kScreenWidth + x])
                    << c.shown << ": (" << x << "," << y << ") right of the panel";
            }
        }
    }
}

TEST_F(FilesTest, ASaveOntoALinkWritesTheFileItPointsTo) {
    VLD_POSIX_ONLY("symbolic links, which wine does not make");
    fs::create_directory("art");
    test::writeFile("art/real.rdf", {1, 2, 3});
    // An unusual mode, so that a replacement created with default permissions would be noticed.
    // The save has to carry the old file's mode over to the new one.
    fs::permissions("art/real.rdf", fs::perms(0640));
    fs::create_symlink("art/real.rdf", "linked.rdf");
    ed.state.saved = false;
    save("linked");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_TRUE(fs::is_symlink("linked.rdf")) << "the link stays a link";
    EXPECT_EQ(test::readFile("art/real.rdf"), encodeReelDataFile(ed.icons));
    EXPECT_EQ(fs::status("art/real.rdf").permissions() & fs::perms::all, fs::perms(0640));

    // Follows a link to a folder, which cannot be replaced by a file. The link must survive the
    // failed save, as it did the successful one.
    fs::create_symlink("art", "folder.rdf");
    ed.state.saved = false;
    save("folder");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Save error.");
    EXPECT_FALSE(ed.state.saved);
    EXPECT_TRUE(fs::is_symlink("folder.rdf"));
}

TEST_F(FilesTest, AHeaderInAnotherCaseIsAnOpenError) {
    std::vector<uint8_t> bytes = numberedSet();
    // File names are matched without regard to case, but the header is not: one small letter at
    // the front makes the file unreadable as a reel data file.
    bytes[0] = 'r';
    test::writeFile("odd.rdf", bytes);
    // Two loads in one script. The second prompt line stands between the two errors, which is why
    // the first error is at 3 and the second at 1.
    load("odd");
    load("missing");
    run();
    EXPECT_EQ(message(3), "Open error!");
    EXPECT_EQ(message(2), "Load:missing");
    EXPECT_EQ(message(1), "Open error!");
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), kBackgroundColour);
}

TEST_F(FilesTest, CrLfInsteadOf26ShiftsThePixelsByOne) {
    std::vector<uint8_t> bytes = numberedSet();
    // The reader takes one byte after the header, whatever its value. Here that is the CR, so the
    // LF becomes the first pixel of icon 1, and the 1 meant for icon 1 goes to icon 2.
    bytes[33] = 13;
    bytes.insert(bytes.begin() + 34, 10);
    test::writeFile("shift.rdf", bytes);
    load("shift");
    run();
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 10) << "the LF is the first pixel";
    EXPECT_EQ(ed.icons.icon(2).at(1, 1), 1);
}

TEST_F(FilesTest, AFileCutInsideThePixelsLoadsWith26s) {
    std::vector<uint8_t> bytes = numberedSet();
    // 5000 pixel bytes give each icon 500 pixels, which is seven full rows and 52 pixels of the
    // eighth. The last pixel is past the end and reads as 26, and the descriptions come out empty.
    // The load still counts, after a warning.
    bytes.resize(34 + 5000);
    test::writeFile("cut.rdf", bytes);
    ed.icons.description(4) = "gone";
    load("cut");
    run();
    EXPECT_EQ(message(2), "EOF bad.");
    EXPECT_EQ(message(1), "Ok.");
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 1);
    EXPECT_EQ(ed.icons.icon(1).at(64, 64), 26);
    EXPECT_EQ(ed.icons.description(4).size(), 0u);
}

TEST_F(FilesTest, LoadingUnsavedWarnsAndAnEmptyNameAborts) {
    ed.icons.icon(1).at(1, 1) = 5;
    redrawBoard(ed);
    ed.state.saved = false;
    // Queues Enter alone. The warning about unsaved data appears before the prompt and does not
    // replace it, and the abort leaves the changed pixel in place.
    load("");
    run();
    EXPECT_EQ(message(3), "Data not saved!");
    EXPECT_EQ(test::readText(ed, 510, 78, 15).text, "Load:");
    EXPECT_EQ(message(1), "Aborted.");
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 5);
}

TEST_F(FilesTest, ALongerFileLoadsItsLayoutAndIgnoresTheRest) {
    std::vector<uint8_t> bytes = numberedSet();
    bytes.insert(bytes.end(), 5000, 'x');
    test::writeFile("long.rdf", bytes);
    load("long");
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_EQ(ed.icons.icon(10).at(64, 64), 10);
}

// --- the prompt ---------------------------------------------------------------------------

struct PromptCase {
    const char* name;
    // The keys as sent, before `save` adds Enter. `typed` is the name that must remain of them on
    // the panel, in the editor's state and on disk.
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

// A dot and what follows it are left out, so "fruits.rdf" gives "fruits". In "ab.c", one backspace
// takes back the dot with its c and leaves the b, so the next d makes "abd". The string with zero
// bytes gives its length of 7, as it would otherwise end at the first zero.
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

// --- lists --------------------------------------------------------------------------------

TEST_F(FilesTest, AListOfEightPausesOnceAndCounts) {
    // Odd numbers get a small extension and even ones a capital one, so a count of 8 needs both
    // spellings. The PCX file and the folder named like a set must not be counted.
    for (int n = 1; n <= 8; ++n)
        test::writeFile("set" + std::to_string(n) + (n % 2 ? ".rdf" : ".RDF"), {1});
    test::writeFile("other.pcx", {1});
    fs::create_directory("dir.rdf");
    click(layout::kDirButton);
    machine.idle().idle();
    machine.click(300, 300, kLeft);  // more
    run();
    EXPECT_EQ(message(3), "set8.RDF");
    EXPECT_EQ(message(2), " 8 file(s)");
    EXPECT_EQ(message(1), "Ok.");
    EXPECT_EQ(test::panelLine(ed, 0).text, "") << "the hint is blotted out";
}

TEST_F(FilesTest, ARightClickAtThePauseBreaks) {
    fs::create_directory("pics");
    // One more than fits before the pause. The break leaves "p8.pcx" as the last name, and the
    // ninth is never shown.
    for (int n = 1; n <= 9; ++n) test::writeFile("pics/p" + std::to_string(n) + ".pcx", {1});
    ed.state.pcxDirectory = "pics/";
    // The right button lists the folder, while the left one on the same button imports a picture.
    click(layout::kPcxButton, kRight);
    machine.idle().idle();
    machine.click(300, 300, kRight);
    run();
    EXPECT_EQ(message(2), "p8.pcx");
    EXPECT_EQ(message(1), "<Break>.");
}

TEST_F(FilesTest, CurrentFileAndClear) {
    click(layout::kCurrentFileButton);
    run();
    EXPECT_EQ(message(3), "Current file:");
    EXPECT_EQ(message(2), "<none>");
    click(layout::kClearPanelButton);
    run();
    EXPECT_EQ(message(1), "Ok.");
    EXPECT_EQ(message(2), "");
}

// --- ZVK import ---------------------------------------------------------------------------

std::vector<uint8_t> zvkFile(const std::string& nameField, uint8_t block = 174) {
    // The heading is 18 bytes long, so a name field of 15 characters and the space after it put
    // the blocks at 34. Callers that use a shorter name must pad the field themselves to keep that
    // position.
    std::string head = ".Reel data file.\r\n" + nameField + " ";
    std::vector<uint8_t> bytes(head.begin(), head.end());
    // Ten icons of 16 by 16 blocks, one byte each, make 2560. A block's colour is its byte less
    // 150, so the default 174 gives the background colour.
    bytes.resize(bytes.size() + 2560, block);
    for (char ch : std::string("Redu\r\n")) bytes.push_back(static_cast<uint8_t>(ch));
    return bytes;
}

class ZvkTest : public FilesTest {
  protected:
    void import(const std::string& name) {
        click(layout::kZvkButton, kLeft);
        typeAtPrompt(name + "\r");
    }
};

TEST_F(ZvkTest, FileIconsGoToTheirPlacesInBlocksOfFour) {
    std::vector<uint8_t> bytes = zvkFile("FIFTEEN CHARS..");
    size_t blocks = 34;
    // Marks the first block of each file icon with 150 plus its index, which becomes colour 0 to
    // 9. The colour found in an icon's corner then tells which file icon landed there: a 3 in icon
    // 1 is the fourth.
    for (int fileIcon = 0; fileIcon < 10; ++fileIcon)
        bytes[blocks + 256 * fileIcon] = static_cast<uint8_t>(150 + fileIcon);
    // A byte below 150 wraps round: 0 - 150 is 106 in eight bits. Block (15,15) covers pixels 61
    // to 64 in both directions, so pixel 60 beside it must stay background.
    bytes[blocks + 255] = 0;  // block (15,15) of the first file icon
    test::writeFile("reel.zvk", bytes);
    ed.state.clipWidth = 5;
    ed.clipBuffer.at(1, 1) = 3;
    ed.icons.description(2) = "x";
    machine.click(test::boardX(1), test::boardY(1));  // a snapshot that the import makes stale
    import("reel");
    click(layout::kUndoButton);
    run();
    EXPECT_EQ(message(2), "Ok.");
    EXPECT_EQ(message(1), "Not possible.");
    EXPECT_EQ(ed.icons.icon(5).at(1, 1), 0) << "the first file icon lands in icon 5";
    EXPECT_EQ(ed.icons.icon(5).at(4, 4), 0);
    EXPECT_EQ(ed.icons.icon(5).at(5, 5), kBackgroundColour);
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 3) << "the fourth in icon 1";
    EXPECT_EQ(ed.icons.icon(8).at(1, 1), 9) << "the tenth in icon 8";
    for (int x = 61; x <= 64; ++x) EXPECT_EQ(ed.icons.icon(5).at(x, 64), 106);
    EXPECT_EQ(ed.icons.icon(5).at(60, 64), kBackgroundColour);
    EXPECT_EQ(ed.icons.description(2).size(), 0u);
    EXPECT_EQ(ed.clipBuffer.at(1, 1), kBackgroundColour);
    EXPECT_EQ(ed.state.clipWidth, 0) << "the clip is emptied with the set";
    EXPECT_EQ(ed.state.currentIcon, 1);
    EXPECT_FALSE(ed.state.saved);
}

TEST_F(ZvkTest, APasteAfterTheImportFindsTheClipEmpty) {
    test::writeFile("reel.zvk", zvkFile("FIFTEEN CHARS.."));
    ed.state.clipWidth = ed.state.clipHeight = 3;
    import("reel");
    click(layout::kPasteButton);
    run();
    EXPECT_EQ(message(2), "Board empty.");
    EXPECT_EQ(message(1), "OK.");
}

TEST_F(ZvkTest, AShortNameFieldShiftsTheBlocks) {
    // The field is still 15 characters long in all, but reading stops at its CR. The blocks then
    // start at the LF instead of at 34, and 10 - 150 wraps to 116.
    std::vector<uint8_t> bytes = zvkFile("SHORT\r\n" + std::string(8, 'x'), 160);
    test::writeFile("short.zvk", bytes);
    ed.state.zvkDirectory = "";
    import("SHORT");
    run();
    // The name field stops at the CR; the CR is the byte after it and the LF the first block.
    EXPECT_EQ(ed.icons.icon(5).at(1, 1), static_cast<uint8_t>(10 - 150));
    EXPECT_EQ(message(), "Ok.");
}

TEST_F(ZvkTest, BadFilesAreRefusedAndCutFilesComplete) {
    test::writeFile("bad.zvk", {'x'});
    std::vector<uint8_t> cut = zvkFile("FIFTEEN CHARS..");
    // 1000 bytes hold 966 blocks after the first 34, which is three whole icons and part of the
    // fourth. The tenth, which goes to icon 8, is missing entirely; 26 - 150 wraps to the expected
    // 132.
    cut.resize(1000);
    test::writeFile("cut.zvk", cut);
    import("bad");
    import("none");
    import("cut");
    run();
    EXPECT_EQ(message(7), "Bad file !");
    EXPECT_EQ(message(5), "Open error !");
    EXPECT_EQ(message(3), "Importing...");
    EXPECT_EQ(message(2), "EOF bad !");
    EXPECT_EQ(ed.icons.icon(8).at(1, 1), 132) << "missing blocks read as 26";
}

// --- PCX import ---------------------------------------------------------------------------

std::vector<uint8_t> pcxFile(int x1, int y1, int x2, int y2, const std::vector<uint8_t>& codes) {
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = 10;
    bytes[3] = 8;
    bytes[65] = 1;  // one plane
    // The corners are stored low byte first and both belong to the picture, so 0 to 63 is 64
    // pixels wide, and so is 10 to 73.
    for (auto [at, value] : {std::pair{4, x1}, {6, y1}, {8, x2}, {10, y2}}) {
        bytes[at] = static_cast<uint8_t>(value);
        bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    }
    bytes.insert(bytes.end(), codes.begin(), codes.end());
    return bytes;
}

// Rows of one run each: 200, 223, 224, 255 and 7 in turn, one more than fits.
std::vector<uint8_t> runRows() {
    std::vector<uint8_t> codes;
    // A byte of 192 or more is a run whose length is its low six bits, so 255 stands for 63 pixels
    // and 193 for one: 64 for the row. Colours from 192 up cannot stand alone and need such a run
    // of one.
    const uint8_t values[] = {200, 223, 224, 255, 7};
    for (int row = 0; row < 64; ++row)
        codes.insert(codes.end(), {255, values[row % 5], 193, values[row % 5]});
    return codes;
}

// The decoder alone, as vldreel uses it: which refusal, or the grid.
TEST(PcxDecoderTest, RefusalsAndTheDecodedGrid) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<PcxRefusal> refused;
    };
    std::vector<uint8_t> threePlanes = pcxFile(0, 0, 63, 63, runRows());
    threePlanes[65] = 3;
    for (const Case& c : {Case{"short", {10, 5, 1}, PcxRefusal::NotOnePlaneOf8Bits},
                          Case{"three planes", threePlanes, PcxRefusal::NotOnePlaneOf8Bits},
                          Case{"64 x 65", pcxFile(0, 0, 63, 64, runRows()), PcxRefusal::Not64By64},
                          Case{"64 x 64", pcxFile(10, 20, 73, 83, runRows()), std::nullopt}}) {
        ByteFile file;
        ASSERT_TRUE(file.openMemory(c.bytes));
        PcxIcon picture = readPcxFile(file);
        EXPECT_EQ(picture.refused, c.refused) << c.name;
        if (c.refused) continue;
        EXPECT_EQ(picture.pixels.at(1, 1), 200) << c.name;
        EXPECT_EQ(picture.pixels.at(64, 3), kBackgroundColour) << c.name << ": 224 and up";
        EXPECT_EQ(picture.pixels.at(32, 5), 7) << c.name;
    }
    // 191 is the last code that is a pixel itself; 192 is the first run, of no pixels.
    ByteFile edge;
    // After the pixel 191, the code 192 uses up the 5 without drawing it, and 193 draws one 6. The
    // 6 is therefore in column 2, and the data ends there.
    std::vector<uint8_t> edgeBytes = pcxFile(0, 0, 63, 63, {191, 192, 5, 193, 6});
    ASSERT_TRUE(edge.openMemory(edgeBytes));
    PcxIcon edgePicture = readPcxFile(edge);
    EXPECT_EQ(edgePicture.pixels.at(1, 1), 191);
    EXPECT_EQ(edgePicture.pixels.at(2, 1), 6);
    EXPECT_EQ(edgePicture.pixels.at(3, 1), kBackgroundColour);
    EXPECT_EQ(edgePicture.endedInRow, 1) << "the data ends inside the first row";
    // Where the data ends: nowhere for a whole picture, else the row it ends in.
    for (auto [codes, row] :
         {std::pair{runRows(), std::optional<int>()},
          std::pair{std::vector<uint8_t>{}, std::optional<int>(1)},
          std::pair{std::vector<uint8_t>{255, 9, 193, 9, 200}, std::optional<int>(2)}}) {
        ByteFile cut;
        std::vector<uint8_t> bytes = pcxFile(0, 0, 63, 63, codes);
        ASSERT_TRUE(cut.openMemory(bytes));
        EXPECT_EQ(readPcxFile(cut).endedInRow, row);
    }

    EXPECT_EQ(refusalMessage(PcxRefusal::NotOnePlaneOf8Bits), "Bad file !");
    EXPECT_EQ(refusalMessage(PcxRefusal::Not64By64), "Size<>64x64.");
}

class PcxTest : public FilesTest {
  protected:
    void import(const std::string& name) {
        click(layout::kPcxButton, kLeft);
        typeAtPrompt(name + "\r");
    }
};

TEST_F(PcxTest, ImportsThroughThePreviewWithTheColourRule) {
    test::writeFile("runs.pcx", pcxFile(10, 20, 73, 83, runRows()));
    import("runs");
    run();
    EXPECT_EQ(message(), "OK.");
    const PixelGrid& icon = ed.icons.icon(1);
    EXPECT_EQ(icon.at(1, 1), 200);
    EXPECT_EQ(icon.at(64, 2), 223);
    EXPECT_EQ(icon.at(10, 3), kBackgroundColour);
    EXPECT_EQ(icon.at(10, 4), kBackgroundColour);
    EXPECT_EQ(icon.at(64, 5), 7);
    EXPECT_FALSE(ed.state.undoAvailable) << "no snapshot";
    // The preview is 64 rows high and each fifth row is a run of 7. A 7 in the column checked here
    // would mean that a row was drawn past its end.
    for (int y = 159; y <= 222; ++y)
        ASSERT_NE(ed.gfx.readPixel(637, y), 7) << "runs stop at the row end";
}

TEST_F(PcxTest, RefusesOtherSizesAndShortFiles) {
    test::writeFile("tall.pcx", pcxFile(0, 0, 63, 64, runRows()));
    test::writeFile("tiny.pcx", {10, 5, 1});
    import("tall");
    import("tiny");
    run();
    EXPECT_EQ(message(3), "Size<>64x64.");
    EXPECT_EQ(message(1), "Bad file !");
    EXPECT_TRUE(ed.state.saved);
}

TEST_F(PcxTest, OnlyOnePlaneOf8BitsIsTaken) {
    // Offset 65 holds the number of planes and offset 3 the bits per pixel. Each pass changes one
    // of them in a picture that is otherwise accepted, so the refusal can be laid to that byte.
    for (auto [at, value] : {std::pair{65, 3}, {65, 4}, {3, 1}, {3, 4}}) {
        std::vector<uint8_t> bytes = pcxFile(0, 0, 63, 63, runRows());
        bytes[static_cast<size_t>(at)] = static_cast<uint8_t>(value);
        test::writeFile("planes.pcx", bytes);
        import("planes");
        run();
        EXPECT_EQ(message(), "Bad file !") << "byte " << at << " = " << value;
        EXPECT_TRUE(ed.state.saved);
    }
    if (std::system("command -v convert >/dev/null 2>&1") != 0) return;
    // ImageMagick writes a true-colour picture as three planes.
    ASSERT_EQ(std::system("convert -size 64x64 gradient:red-blue -type TrueColor rgb.pcx"), 0);
    import("rgb");
    run();
    EXPECT_EQ(message(), "Bad file !");
}

TEST_F(PcxTest, ARunPastTheRowEndIsCutAndTheNextRowStartsAfresh) {
    // 63 pixels of 9, then a run of ten 5s of which only one fits, then a 7 on row 2.
    test::writeFile("cut.pcx", pcxFile(0, 0, 63, 63, {255, 9, 192 | 10, 5, 7}));
    import("cut");
    run();
    const PixelGrid& icon = ed.icons.icon(1);
    // 63 nines leave one pixel in the row, so the run of ten gives a single 5 and the other nine
    // are dropped. The code after it opens row 2.
    EXPECT_EQ(icon.at(63, 1), 9);
    EXPECT_EQ(icon.at(64, 1), 5);
    EXPECT_EQ(icon.at(1, 2), 7) << "the run does not continue onto row 2";
    EXPECT_EQ(icon.at(2, 2), kBackgroundColour);
}

TEST_F(PcxTest, DataEndingEarlyLeavesTheRestBackground) {
    // Fills the icon first, so that old pixels left standing where the data ends would show up as
    // 3 and not as background.
    ed.icons.icon(1).fill(3);
    redrawBoard(ed);
    test::writeFile("half.pcx", pcxFile(0, 0, 63, 63, {255, 9, 193, 9, 200}));
    import("half");
    run();
    EXPECT_EQ(ed.icons.icon(1).at(64, 1), 9);
    EXPECT_EQ(ed.icons.icon(1).at(1, 2), kBackgroundColour);
    EXPECT_EQ(ed.icons.icon(1).at(64, 64), kBackgroundColour);
}

TEST_F(PcxTest, APictureFromImageMagickImportsAsItLooks) {
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    ASSERT_EQ(
        std::system("convert -size 32x64 xc:red -size 32x64 xc:blue +append -type Palette -depth 8 "
                    "halves.pcx 2>/dev/null"),
        0);
    import("halves");
    run();
    // Which palette numbers red and blue get is up to ImageMagick, so no number is assumed. Each
    // half must have one colour throughout, and the two must differ.
    const PixelGrid& icon = ed.icons.icon(1);
    for (int y = 1; y <= 64; ++y) {
        for (int x = 1; x <= 64; ++x)
            ASSERT_EQ(icon.at(x, y), icon.at(x <= 32 ? 1 : 64, 1)) << x << "," << y;
    }
    EXPECT_NE(icon.at(1, 1), icon.at(64, 1));
}

}  // namespace
}  // namespace vld

namespace vld {
namespace {

// A reel file read from disk, whole or cut anywhere (within the first block, across a block's
// end, near the pixels' end): each pixel is its byte in the file, and past the end 26, as a
// byte read there gives.
TEST(ReelDataFileTest, PixelsReadAcrossBlocksAndPastACutEnd) {
    test::TemporaryDirectory directory;
    std::vector<uint8_t> whole = test::readFile(test::dataDirectory() / "samples" / "fruits.rdf");
    const size_t kPixelsAt = kReelHeader.size() + 1;  // after the header and its 26
    // Of the cut lengths, 100 leaves 66 pixel bytes, while 41029 keeps all 40960 and ends inside
    // the first description. That one checks that a complete picture alone does not make the
    // trailer good.
    for (size_t length : {whole.size(), size_t{100}, size_t{4096}, size_t{4103}, size_t{41029}}) {
        SCOPED_TRACE(length);
        test::writeFile("cut.rdf", std::vector<uint8_t>(whole.begin(),
                                                        whole.begin() + static_cast<long>(length)));
        TextReader file;
        IconSet set;
        bool trailerOk = false;
        ASSERT_TRUE(file.open("cut.rdf") && readReelDataFile(file, set, trailerOk));
        EXPECT_EQ(trailerOk, length == whole.size());
        for (size_t at = 0; at < size_t{kIconCount} * kIconSize * kIconSize; ++at) {
            // Undoes the interleaving: the icon changes fastest, then x, then y. Byte 3240 is icon
            // 1, since 3240 % 10 is 0, and 324 is 5 rows of 64 and 4 more, so x is 5 and y is 6.
            int icon = static_cast<int>(at % kIconCount) + 1;
            int x = static_cast<int>(at / kIconCount % kIconSize) + 1;
            int y = static_cast<int>(at / kIconCount / kIconSize) + 1;
            uint8_t want = kPixelsAt + at < length ? whole[kPixelsAt + at] : kEndOfText;
            ASSERT_EQ(set.icon(icon).at(x, y), want) << "icon " << icon << " " << x << "," << y;
        }
    }
}

// A file opened from outside the editor opens at once, as its button would; with unsaved
// changes only after the question, answered by a click on Yes or No (or nothing: opened).
struct OutsideCase {
    const char* file;
    bool saved;
    // Null where no question may appear, as for a set without changes; otherwise the button to
    // click.
    const Rect* answer;
    bool opened;
    const char* said;
};

void PrintTo(const OutsideCase& c, std::ostream* out) {
    *out << c.file << (c.saved ? " saved" : " unsaved");
}

class OutsideFileTest : public FilesTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideFileTest, OpensAtOnceAfterTheQuestion) {
    const OutsideCase& c = GetParam();
    test::writeFile("numbered.rdf", numberedSet());
    // 9 is below 192, so each byte is one pixel and 4096 of them fill the picture without any
    // runs.
    test::writeFile("NUMBERS.PCX", pcxFile(0, 0, 63, 63, std::vector<uint8_t>(64 * 64, 9)));
    test::writeFile("broken.rdf", {'R', 'e', 'e', 'l'});
    // Neither file has a 77 in its first pixel, so the pixel changes exactly when something was
    // opened.
    icon().at(1, 1) = 77;
    redrawBoard(ed);
    ed.state.saved = c.saved;
    machine.filesToOpen.push_back(c.file);
    machine.idle().idle().idle().idle();  // polls for the button's press to be seen through
    if (c.answer) click(*c.answer);
    run();
    EXPECT_EQ(icon().at(1, 1) != 77, c.opened);
    EXPECT_EQ(message(), c.said);
    if (!c.saved) {
        EXPECT_EQ(message(3), "Data not saved!");
    }
    // The request must be used up even when it was declined, failed or named a file of another
    // kind, or it would come up again.
    EXPECT_TRUE(machine.filesToOpen.empty());
}

// "notes.txt" is never created. It must leave the board alone and cause no "Open error!", unlike
// "broken.rdf", which has a known extension but just the first four letters of the header.
INSTANTIATE_TEST_SUITE_P(
    Files, OutsideFileTest,
    ::testing::Values(OutsideCase{"numbered.rdf", true, nullptr, true, "Ok."},
                      OutsideCase{"numbered.rdf", false, &layout::kYesButton, true, "Ok."},
                      OutsideCase{"numbered.rdf", false, &layout::kNoButton, false, "Aborted."},
                      OutsideCase{"NUMBERS.PCX", true, nullptr, true, "OK."},
                      OutsideCase{"NUMBERS.PCX", false, &layout::kNoButton, false, "Aborted."},
                      OutsideCase{"broken.rdf", true, nullptr, false, "Open error!"},
                      OutsideCase{"notes.txt", true, nullptr, false, "Ok."}));

}  // namespace
}  // namespace vld
