#include "platform/whole_writes.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "tests/test_support.h"

namespace vld {
namespace {

#ifndef _WIN32
std::atomic<int> signalsTaken{0};
void takeSignal(int) {
    ++signalsTaken;
}

// A handler for the signal that lets interrupted calls fail with EINTR (no SA_RESTART), while
// the object lives.
class InterruptingSignal {
  public:
    explicit InterruptingSignal(int number) : number_(number) {
        struct sigaction action {};
        action.sa_handler = takeSignal;
        sigemptyset(&action.sa_mask);
        sigaction(number_, &action, &old_);
    }
    ~InterruptingSignal() { sigaction(number_, &old_, nullptr); }
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;

  private:
    int number_;
    struct sigaction old_ {};
};

// Fills the pipe until it takes no more, leaving its write end blocking; returns how many bytes.
size_t fillPipe(int writeEnd) {
    ::fcntl(writeEnd, F_SETFL, O_NONBLOCK);
    std::vector<char> block(4096, 'f');
    size_t filled = 0;
    for (ssize_t wrote; (wrote = ::write(writeEnd, block.data(), block.size())) > 0;)
        filled += static_cast<size_t>(wrote);
    ::fcntl(writeEnd, F_SETFL, 0);
    return filled;
}
#endif

TEST(WholeWritesTest, GoesOnThroughInterruptionsAndShortWritesToTheLastByte) {
    VLD_POSIX_ONLY("pipes and signals");
#ifndef _WIN32
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    size_t filled = fillPipe(ends[1]);
    std::vector<std::byte> bytes(1 << 18);  // several pipes' worth: it goes in in pieces
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::byte>(i * 7 + i / 251);

    InterruptingSignal interrupting(SIGUSR1);
    signalsTaken = 0;
    std::atomic<bool> written{false}, done{false};
    std::thread writer([&] {
        written = writeAll(ends[1], bytes);
        ::close(ends[1]);  // the reader's end of the file: it stops on a failure too
        done = true;
    });
    // The writer blocks on the full pipe: each signal there interrupts it before a byte is
    // taken, and later ones cut its writes short.
    auto interrupt = [&] {
        ::pthread_kill(writer.native_handle(), SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    for (int i = 0; i < 50 && !done; ++i) interrupt();

    std::vector<std::byte> got;
    std::vector<std::byte> piece(4096);
    for (ssize_t taken; (taken = ::read(ends[0], piece.data(), piece.size())) > 0;) {
        got.insert(got.end(), piece.begin(), piece.begin() + taken);
        if (!done) interrupt();
    }
    writer.join();
    ::close(ends[0]);
    EXPECT_GT(signalsTaken, 0);
    EXPECT_TRUE(written);
    std::vector<std::byte> expected(filled, std::byte{'f'});
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    EXPECT_TRUE(got == expected) << "every byte, once, in order, after what filled the pipe";
#endif
}

// What a short write comes to on files of several kinds: a failure keeps the system's own
// reason, whatever it is, and a single byte taken is the whole write.
TEST(WholeWritesTest, FailsWithTheSystemsOwnReason) {
    VLD_POSIX_ONLY("pipes and devices");
#ifndef _WIN32
    test::TemporaryDirectory directory;
    auto oldPipeAction = ::signal(SIGPIPE, SIG_IGN);  // a pipe nobody reads then fails: EPIPE
    struct Case {
        const char* file;
        std::function<int()> open;
        size_t size;
        int error;  // 0: every byte written
    };
    auto pipeEnd = [](bool read) {
        int ends[2];
        if (::pipe(ends) != 0) return -1;
        ::close(ends[read ? 1 : 0]);
        return ends[read ? 0 : 1];
    };
    const Case cases[] = {
        {"a full device", [] { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); }, 100, ENOSPC},
        {"a pipe nobody reads", [&] { return pipeEnd(false); }, 100, EPIPE},
        {"a file open only for reading",
         [] { return ::open("read-only", O_RDONLY | O_CREAT | O_CLOEXEC, 0600); }, 100, EBADF},
        {"a file, one byte", [] { return ::open("one", O_WRONLY | O_CREAT | O_CLOEXEC, 0600); }, 1,
         0},
    };
    for (const Case& c : cases) {
        int fd = c.open();
        if (fd < 0) {
            ADD_FAILURE() << "cannot open " << c.file;
            continue;
        }
        std::vector<std::byte> bytes(c.size, std::byte{1});
        errno = 0;
        EXPECT_EQ(writeAll(fd, bytes), c.error == 0) << c.file;
        EXPECT_EQ(errno, c.error) << c.file;
        ::close(fd);
    }
    ::signal(SIGPIPE, oldPipeAction);
#endif
}

}  // namespace
}  // namespace vld
