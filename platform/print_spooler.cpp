#include "platform/print_spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/print_delivery.h"

extern char** environ;

namespace vld {

namespace {

using print_delivery::Deadline;

constexpr int kLookEvery_ms = 10;

// Writes what the descriptor takes now, without blocking; false on an error.
bool writeSome(int fd, std::string_view& bytes) {
    while (!bytes.empty()) {
        ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (wrote <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

// Waits a little for the descriptor to take more bytes.
void waitWritable(int fd) {
    pollfd watched{fd, POLLOUT, 0};
    ::poll(&watched, 1, kLookEvery_ms);
}

}  // namespace

bool PrintSpooler::print(std::string_view job, const std::function<bool()>& keepWaiting) {
    return device_.empty() ? sendToSpooler(job, keepWaiting) : appendToDevice(job, keepWaiting);
}

bool PrintSpooler::appendToDevice(std::string_view job, const std::function<bool()>& keepWaiting) {
    // Non-blocking: a FIFO nobody reads fails to open at once, a busy device is waited for.
    int fd = ::open(device_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    bool ok = print_delivery::writeWithin(
        job, timeLimit_ms_, keepWaiting,
        [fd](std::string_view& rest) { return writeSome(fd, rest); }, [fd] { waitWritable(fd); });
    return ::close(fd) == 0 && ok;
}

bool PrintSpooler::sendToSpooler(std::string_view job, const std::function<bool()>& keepWaiting) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull >= 0) {
        posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);
    }
    char lp[] = "lp", option[] = "-o", raw[] = "raw";
    char* arguments[] = {lp, option, raw, nullptr};
    pid_t child = 0;
    int spawned = posix_spawnp(&child, "lp", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[0]);
    if (devNull >= 0) ::close(devNull);
    int input = pipeEnds[1];
    if (spawned != 0) {
        ::close(input);
        return false;
    }
    ::fcntl(input, F_SETFL, O_NONBLOCK);

    Deadline deadline(timeLimit_ms_);
    int status = 0;
    bool ended = false, ok = true;
    while (!ended) {
        if (input >= 0) {
            ok = writeSome(input, job) && ok;
            // All written, or the spooler stopped reading: its exit status tells the rest.
            if (job.empty() || !ok) {
                ::close(input);
                input = -1;
            }
        }
        pid_t done = ::waitpid(child, &status, WNOHANG);
        ended = done == child || (done < 0 && errno != EINTR);
        if (ended) break;
        if (deadline.passed() || !keepWaiting()) {
            // A spooler that hangs is given up; the job is lost, the program goes on.
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            ok = false;
            break;
        }
        if (input >= 0) {
            waitWritable(input);
        } else {
            ::poll(nullptr, 0, kLookEvery_ms);
        }
    }
    if (input >= 0) ::close(input);
    return ok && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vld
