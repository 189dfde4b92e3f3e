#include "platform/data_files.h"

#include <strings.h>

#include <cstdlib>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vld {

namespace fs = std::filesystem;

namespace {

// Set while a WorkFolder holds another folder current.
std::optional<fs::path> movedFrom;

// The program's own file, links followed; nothing when the system does not say.
std::optional<fs::path> programFile() {
#ifdef _WIN32
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return std::nullopt;
        if (length < name.size()) return fs::path(name.substr(0, length));
        name.resize(name.size() * 2);
    }
#else
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return program;
#endif
}

// Where a user's own folders of every kind are when no variable names one: on Windows the
// roaming application data, as a profile carries it from machine to machine; elsewhere the
// fallback below the home folder.
std::optional<fs::path> userBase(std::string_view fallback) {
#ifdef _WIN32
    (void)fallback;
    if (const char* appData = std::getenv("APPDATA"); appData && fs::path(appData).is_absolute())
        return fs::path(appData);
#else
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / fs::path(std::string(fallback));
#endif
    return std::nullopt;
}

}  // namespace

fs::path startFolder() {
    return movedFrom.value_or(fs::path("."));
}

WorkFolder::WorkFolder(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || movedFrom) return;
    fs::path start = fs::current_path(error);
    if (error) return;
    fs::current_path(folder, error);
    if (error) return;
    movedFrom = start;
    entered_ = true;
}

WorkFolder::~WorkFolder() {
    if (!entered_) return;
    std::error_code error;
    fs::current_path(*movedFrom, error);
    movedFrom.reset();
}

std::optional<fs::path> findIgnoringCase(const fs::path& directory, std::string_view name) {
    std::error_code error;
    fs::path exact = directory / fs::path(std::string(name));
    if (fs::is_regular_file(exact, error)) return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string candidate = entry->path().filename().string();
        if (candidate.size() == name.size() &&
            strncasecmp(candidate.c_str(), std::string(name).c_str(), name.size()) == 0 &&
            entry->is_regular_file(error)) {
            if (!found || candidate < found->filename().string()) found = entry->path();
        }
    }
    return found;
}

std::vector<fs::path> dataDirectories() {
    std::vector<fs::path> directories{startFolder()};
    // A data directory named in the environment replaces the ones beside the program.
    if (const char* configured = std::getenv("VELDAMOR_DATA_DIR"); configured && *configured) {
        directories.emplace_back(configured);
        return directories;
    }
    if (std::optional<fs::path> program = programFile()) {
        fs::path beside = program->parent_path();
        directories.push_back(beside / "data");                          // the build tree
        directories.push_back(beside.parent_path() / "share/veldamor");  // an installed program
    }
    return directories;
}

std::optional<fs::path> documentationFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    fs::path folder = program.parent_path().parent_path() / "share/doc/veldamor";
    if (!fs::is_directory(folder, error)) return std::nullopt;
    return folder;
}

std::optional<fs::path> userDirectory(const char* variable, std::string_view fallback) {
    if (const char* set = std::getenv(variable); set && fs::path(set).is_absolute())
        return fs::path(set) / "veldamor";
    if (std::optional<fs::path> base = userBase(fallback)) return *base / "veldamor";
    return std::nullopt;
}

std::optional<fs::path> findDataFile(std::string_view name) {
    for (const fs::path& directory : dataDirectories()) {
        if (auto found = findIgnoringCase(directory, name)) return found;
    }
    return std::nullopt;
}

}  // namespace vld
