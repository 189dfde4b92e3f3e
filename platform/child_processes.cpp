#include "platform/child_processes.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

namespace vld {

namespace {

// The parent of a process from /proc/PID/stat: the fourth field, after the name in
// parentheses, which may itself hold spaces and parentheses.
pid_t parentOf(const std::filesystem::path& stat) {
    std::ifstream file(stat);
    std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream rest(line.substr(nameEnd + 1));
    std::string state;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent;
}

}  // namespace

void killChildProcesses() {
    pid_t self = ::getpid();
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (parentOf(entry->path() / "stat") == self)
            ::kill(static_cast<pid_t>(std::atoi(name.c_str())), SIGKILL);
    }
}

}  // namespace vld
