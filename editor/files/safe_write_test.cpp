// What a save or an export replaces: regular files, and the files links point to; what stands
// in the way otherwise is named.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/core/layout.h"
#include "editor/files/reel_data_file.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
// What stands at the name of a save or of one of an export's files, made for real.
enum class InTheWay { device, fifo, socket, folder };

// A failed ASSERT_EQ returns from this helper alone, so the calling test goes on; the helper
// returns void because the macro needs that.
void makeInTheWay(InTheWay kind, const std::string& name) {
    switch (kind) {
        case InTheWay::device:
            ASSERT_EQ(::mknod(name.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            break;
        case InTheWay::fifo:
            ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
            break;
        case InTheWay::socket: {
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // At most size minus one bytes go into the zeroed address, so the path stays
            // zero-terminated; copy adds no terminator itself.
            name.copy(address.sun_path, sizeof address.sun_path - 1);
            // bind makes the socket's file at the name, and that file outlives the descriptor
            // closed next.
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
        // Made anew for each kind, since the listing at the end expects exactly three names.
        test::TemporaryDirectory own;
        makeInTheWay(c.kind, "thing.rdf");
        fs::create_symlink("thing.rdf", "linked.rdf");  // followed, as a save follows links
        // Stands at one name of the export alone, so the listing below also shows whether other
        // files of the set were left behind.
        makeInTheWay(c.kind, "set-05.png");
        for (std::string name : {"thing", "linked"}) {
            // Reset before each save, so that a true afterwards could only come from this one.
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
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator("."))
            left.push_back(entry.path().filename().string());
        // directory_iterator gives names in no set order, and the comparison needs one.
        std::sort(left.begin(), left.end());
        // A leftover temporary file or exported picture would be an extra name here.
        EXPECT_EQ(left, (std::vector<std::string>{"linked.rdf", "set-05.png", "thing.rdf"}));
        EXPECT_EQ(fs::symlink_status("thing.rdf").type(), fs::symlink_status("set-05.png").type());
        // Equal types alone would also hold if both had been replaced by regular files; this rules
        // that out.
        EXPECT_NE(fs::symlink_status("thing.rdf").type(), fs::file_type::regular);
    }
#endif
}

TEST_F(FilesTest, ASaveOntoALinkWritesTheFileItPointsTo) {
    VLD_POSIX_ONLY("symbolic links, which wine does not make");
    fs::create_directory("art");
    test::writeFile("art/real.rdf", {1, 2, 3});
    // Under a common umask of 022 a new file would get 0644, so 0640 at the end shows the mode was
    // taken over from the old file.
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

    // The link leads to a folder, so the save must be refused and the link itself left in place,
    // not replaced by a file.
    fs::create_symlink("art", "folder.rdf");
    ed.state.saved = false;
    save("folder");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Save error.");
    EXPECT_FALSE(ed.state.saved);
    EXPECT_TRUE(fs::is_symlink("folder.rdf"));
}

}  // namespace
}  // namespace vld::test
