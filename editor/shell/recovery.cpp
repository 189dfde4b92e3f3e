/*
 * Stores bytes under the first free recovery name and lists the files that carry such names. Both
 * jobs walk the same folders, the current one first and then the user's state folder if there is
 * one, and share one naming scheme: a change to recoveryName has to be matched in isRecoveryName,
 * or kept files would not be found again.
 */
#include "editor/shell/recovery.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <system_error>

#include "editor/files/safe_write.h"
#include "platform/data_files.h"

namespace vld {

namespace {

namespace fs = std::filesystem;

// Keeps the number to three digits, the width isRecoveryName looks for at positions 5 to 7.
constexpr int kMostRecoveryFiles = 999;

std::string recoveryName(int number) {
    if (number == 1) return "recovery.rdf";
    char name[16];
    std::snprintf(name, sizeof name, "recov%03d.rdf", number);
    return name;
}

bool isRecoveryName(const std::string& name) {
    if (name == recoveryName(1)) return true;
    return name.size() == 12 && name.starts_with("recov") && name.ends_with(".rdf") &&
           std::isdigit(static_cast<unsigned char>(name[5])) &&
           std::isdigit(static_cast<unsigned char>(name[6])) &&
           std::isdigit(static_cast<unsigned char>(name[7]));
}

std::vector<fs::path> recoveryFolders() {
    std::vector<fs::path> folders{fs::path(".")};
    if (auto state = userDirectory("XDG_STATE_HOME", ".local/state")) folders.push_back(*state);
    return folders;
}

}  // namespace

std::optional<fs::path> keepRecoveryFile(const std::vector<uint8_t>& bytes) {
    for (const fs::path& folder : recoveryFolders()) {
        std::error_code error;
        fs::create_directories(folder, error);
        for (int number = 1; number <= kMostRecoveryFiles; ++number) {
            fs::path file = folder / recoveryName(number);
            // The link itself is looked at, not its target, so a dangling link also counts as a
            // taken name.
            if (fs::exists(fs::symlink_status(file, error))) continue;
            if (createNewFile(file, bytes)) return fs::absolute(file, error).lexically_normal();
            if (fs::exists(fs::symlink_status(file, error))) continue;  // taken meanwhile
            break;  // this folder cannot take it: try the next
        }
    }
    return std::nullopt;
}

std::vector<fs::path> waitingRecoveryFiles() {
    std::vector<fs::path> waiting;
    for (const fs::path& folder : recoveryFolders()) {
        std::error_code error;
        std::vector<fs::path> found;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (isRecoveryName(entry->path().filename().string()) && entry->is_regular_file(error))
                found.push_back(fs::absolute(entry->path(), error).lexically_normal());
        }
        // Sorted within each folder, so the current folder's files stay first. By character order
        // "recov002.rdf" comes before "recovery.rdf", since "0" sorts before "e".
        std::sort(found.begin(), found.end());
        waiting.insert(waiting.end(), found.begin(), found.end());
    }
    return waiting;
}

}  // namespace vld
