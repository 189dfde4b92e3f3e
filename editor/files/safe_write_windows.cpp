#include <windows.h>

#include <map>
#include <random>
#include <string>
#include <variant>

#include "editor/files/file_set_journal.h"
#include "editor/files/safe_write.h"
#include "editor/files/stop_signals.h"
#include "platform/windows_errors.h"

// Safe writes on Windows: each file is written into a new file beside its target with write
// through and flushed, then moved into place by one call (MoveFileExW with write-through) that
// replaces the old file whole, or that takes a name only where none is. A set of files goes
// through the same journal as elsewhere.
namespace vld {

namespace {

namespace fs = std::filesystem;

constexpr int kNameTries = 100;

std::error_code refusal(OutputRefusal why) {
    return make_error_code(why);
}

void tell(std::error_code* why, std::error_code error) {
    if (why) *why = error;
}

// The file a path names once every link on it is followed; the path itself when it names
// nothing yet. Nothing for a loop of links.
std::optional<fs::path> followLinks(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    fs::path real = fs::canonical(path, error);
    if (error) return std::nullopt;
    return real;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A hidden-by-name, unused name beside the target: "." and its name, then six random letters.
fs::path randomNameBeside(const fs::path& folder, const std::wstring& stem) {
    static std::mt19937 random{std::random_device{}()};
    std::wstring name = L"." + stem + L".";
    for (int i = 0; i < 6; ++i) name.push_back(static_cast<wchar_t>(L'a' + random() % 26));
    return folder / name;
}

// Writes every byte to the open file and puts it on the disk; false with the reason otherwise.
bool writeAndClose(HANDLE file, const std::vector<uint8_t>& bytes, std::error_code* why) {
    bool written = true;
    for (size_t at = 0; written && at < bytes.size();) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - at, 1u << 30));
        DWORD wrote = 0;
        written = WriteFile(file, bytes.data() + at, chunk, &wrote, nullptr) && wrote > 0;
        at += wrote;
    }
    written = written && FlushFileBuffers(file);
    if (!written) tell(why, lastWindowsError());
    bool closed = CloseHandle(file);
    if (written && !closed) tell(why, lastWindowsError());
    return written && closed;
}

// A new file of exactly that name, written and on the disk; nothing is ever overwritten.
bool writeNewFile(const fs::path& path, const std::vector<uint8_t>& bytes, std::error_code* why) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        tell(why, lastWindowsError());
        return false;
    }
    if (writeAndClose(file, bytes, why)) return true;
    DeleteFileW(path.c_str());
    return false;
}

// The bytes in a new file beside the target, on the disk; its path, or nothing.
std::optional<fs::path> writeBeside(const fs::path& target, const std::vector<uint8_t>& bytes,
                                    std::error_code* why) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        fs::path temporary = randomNameBeside(folderOf(target), target.filename().wstring());
        std::error_code error;
        if (writeNewFile(temporary, bytes, &error)) return temporary;
        if (error.value() != EEXIST) {
            tell(why, error);
            return std::nullopt;
        }
    }
    tell(why, std::make_error_code(std::errc::file_exists));
    return std::nullopt;
}

bool moveInto(const fs::path& from, const fs::path& to, bool replace) {
    DWORD how = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    return MoveFileExW(from.c_str(), to.c_str(), how) != 0;
}

// Keeps the old file (if any) as `keep`, a second name for it where the file system has them,
// else the old file moved aside; then moves the new file over the target.
bool placeReplacing(const fs::path& fresh, const fs::path& target, const fs::path& keep) {
    std::error_code looked;
    bool hasOld = CreateHardLinkW(keep.c_str(), target.c_str(), nullptr) != 0;
    if (!hasOld && fs::exists(target, looked)) hasOld = moveInto(target, keep, false);
    if (!hasOld && fs::exists(target, looked)) return false;
    if (moveInto(fresh, target, true)) return true;
    DWORD error = GetLastError();
    if (hasOld && !fs::exists(target, looked)) moveInto(keep, target, false);
    SetLastError(error);
    return false;
}

// The files of the job where they go once links are followed, each a regular file or none
// yet, and no two of them one file; the first fault found when not.
std::variant<std::vector<JobFile>, WriteFailure> jobFiles(const fs::path& folder,
                                                          std::span<const NamedFile> files) {
    std::vector<JobFile> job;
    std::map<std::wstring, size_t> byPath;
    std::map<std::pair<uint64_t, uint64_t>, size_t> byIdentity;
    for (const NamedFile& file : files) {
        fs::path named = folder / file.name;
        if (std::optional<std::error_code> problem = outputKindProblem(named))
            return WriteFailure{*problem, named};
        fs::path target = followLinks(named).value_or(named);
        std::error_code error;
        fs::path whole = fs::weakly_canonical(fs::absolute(target, error), error);
        if (error) whole = fs::absolute(target, error).lexically_normal();
        // Windows names are one file whatever their case.
        std::wstring folded = whole.wstring();
        CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
        std::optional<journal_system::FileIdentity> identity = journal_system::identityOf(target);
        std::optional<size_t> same;
        if (auto it = byPath.find(folded); it != byPath.end()) same = it->second;
        if (identity) {
            if (auto it = byIdentity.find({identity->device, identity->index});
                it != byIdentity.end())
                same = it->second;
        }
        if (same)
            return WriteFailure{refusal(OutputRefusal::sameFile), named,
                                folder / files[*same].name};
        byPath.emplace(folded, job.size());
        if (identity) byIdentity.emplace(std::pair{identity->device, identity->index}, job.size());
        job.push_back(JobFile{file.name, whole});
    }
    return job;
}

// Moves every file of the job into place, after its journal; takes them back when one cannot
// be placed, or when the program is told to stop before the last is.
std::optional<WriteFailure> placeAll(const fs::path& folder, JobFolder& staging,
                                     std::span<const JobFile> files, bool replace,
                                     const StopSignalHold& hold) {
    if (!staging.record(files))
        return WriteFailure{std::error_code(errno, std::generic_category()), folder};
    for (size_t i = 0; i < files.size(); ++i) {
        const JobFile& file = files[i];
        fs::path fresh = staging.fresh(file.name);
        bool done = replace ? placeReplacing(fresh, file.target, staging.kept(file.name))
                            : moveInto(fresh, file.target, false);
        std::optional<WriteFailure> failure;
        if (!done) failure = WriteFailure{lastWindowsError(), folder / file.name};
        if (!failure && i + 1 < files.size() && hold.stopAsked())
            failure = WriteFailure{refusal(OutputRefusal::interrupted), folder / file.name};
        if (failure) {
            staging.takeBack();
            return failure;
        }
    }
    return std::nullopt;
}

}  // namespace

bool replaceFile(const fs::path& target, const std::vector<uint8_t>& bytes, std::error_code* why) {
    if (std::optional<std::error_code> problem = outputKindProblem(target)) {
        tell(why, *problem);
        return false;
    }
    fs::path real = followLinks(target).value_or(target);
    std::optional<fs::path> temporary = writeBeside(real, bytes, why);
    if (!temporary) return false;
    // Looked at again just before the move: a device put there meanwhile stays.
    std::optional<std::error_code> problem = outputKindProblem(real);
    if (!problem && moveInto(*temporary, real, true)) return true;
    tell(why, problem.value_or(lastWindowsError()));
    DeleteFileW(temporary->c_str());
    return false;
}

bool createNewFile(const fs::path& target, const std::vector<uint8_t>& bytes,
                   std::error_code* why) {
    if (std::optional<std::error_code> problem = outputKindProblem(target)) {
        tell(why, *problem);
        return false;
    }
    std::optional<fs::path> temporary = writeBeside(target, bytes, why);
    if (!temporary) return false;
    if (moveInto(*temporary, target, false)) return true;
    tell(why, lastWindowsError());
    DeleteFileW(temporary->c_str());
    return false;
}

std::optional<std::error_code> outputKindProblem(const fs::path& target) {
    std::optional<fs::path> real = followLinks(target);
    if (!real) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    DWORD attributes = GetFileAttributesW(real->c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::make_error_code(std::errc::is_a_directory);
    // A device name (CON, NUL, COM1, LPT1) or a pipe opens as something that is not a disk's.
    HANDLE file =
        CreateFileW(real->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;  // nothing there yet
    DWORD type = GetFileType(file);
    CloseHandle(file);
    if (type == FILE_TYPE_DISK) return std::nullopt;
    if (type == FILE_TYPE_PIPE) return refusal(OutputRefusal::fifo);
    return refusal(OutputRefusal::device);
}

std::optional<WriteFailure> writeFileSet(const fs::path& folder, std::span<const NamedFile> files,
                                         bool replace) {
    fs::path where = folder.empty() ? fs::path(".") : folder;
    auto job = jobFiles(where, files);
    if (WriteFailure* failure = std::get_if<WriteFailure>(&job)) return *failure;
    const std::vector<JobFile>& targets = std::get<std::vector<JobFile>>(job);
    StopSignalHold hold;
    std::error_code error;
    std::optional<JobFolder> staging = JobFolder::make(where, error);
    if (!staging) return WriteFailure{error, where};
    for (size_t i = 0; i < files.size(); ++i) {
        if (!writeNewFile(staging->fresh(files[i].name), files[i].bytes, &error))
            return WriteFailure{error, where / files[i].name};
        if (hold.stopAsked())
            return WriteFailure{refusal(OutputRefusal::interrupted), where / files[i].name};
    }
    return placeAll(where, *staging, targets, replace, hold);
}

}  // namespace vld
