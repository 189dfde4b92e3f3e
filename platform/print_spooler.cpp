#include "platform/print_spooler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace vld {

namespace {

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
}

}  // namespace

void PrintSpooler::print(std::string_view job) {
    if (device_.empty()) {
        sendToSpooler(job);
    } else {
        appendToDevice(job);
    }
}

void PrintSpooler::appendToDevice(std::string_view job) {
    int fd = ::open(device_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeAll(fd, job);
    ::close(fd);
}

void PrintSpooler::sendToSpooler(std::string_view job) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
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
    if (spawned == 0) writeAll(pipeEnds[1], job);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace vld
