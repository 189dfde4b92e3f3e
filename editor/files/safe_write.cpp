#include "editor/files/safe_write.h"

#include <cerrno>
#include <map>
#include <string>
#include <variant>

#include "editor/files/file_set_journal.h"
#include "editor/files/journal_system.h"
#include "editor/files/safe_write_system.h"
#include "editor/files/stop_signals.h"

namespace vld {

namespace {

namespace fs = std::filesystem;
using safe_write_system::lastError;

// Symbolic links may point to links; the kernel gives up after 40 and so do we.
constexpr int kLongestLinkChain = 40;

void tell(std::error_code* why, std::error_code error) {
    if (why) *why = error;
}

// The file a path names once every symbolic link on it is followed; the path itself when it
// names nothing yet. Nothing for a loop of links.
std::optional<fs::path> followLinks(fs::path path) {
    std::error_code error;
    for (int step = 0; step < kLongestLinkChain; ++step) {
        if (!fs::is_symlink(path, error)) return path;
        fs::path link = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

std::error_code refusal(OutputRefusal why) {
    return make_error_code(why);
}

std::error_code systemError(std::errc error) {
    return std::make_error_code(error);
}

// The files of the job where they go once links are followed, each a regular file or none
// yet, and no two of them one file; the first fault found when not.
std::variant<std::vector<JobFile>, WriteFailure> jobFiles(const fs::path& folder,
                                                          std::span<const NamedFile> files) {
    std::vector<JobFile> job;
    std::map<fs::path::string_type, size_t> byName;
    std::map<std::pair<uint64_t, uint64_t>, size_t> byIdentity;
    std::optional<journal_system::FileIdentity> home = journal_system::identityOf(folder);
    for (const NamedFile& file : files) {
        fs::path named = folder / file.name;
        if (std::optional<std::error_code> problem = outputKindProblem(named))
            return WriteFailure{*problem, named};
        fs::path target = followLinks(named).value_or(named);
        std::error_code error;
        fs::path whole = fs::weakly_canonical(fs::absolute(target, error), error);
        if (error) whole = fs::absolute(target, error).lexically_normal();
        // The job's files are moved from its hidden folder: one whose link leads to another
        // file system cannot be moved there, and the set would not be put in place whole.
        std::optional<journal_system::FileIdentity> there =
            journal_system::identityOf(whole.parent_path());
        if (home && there && home->device != there->device)
            return WriteFailure{systemError(std::errc::cross_device_link), named};
        std::optional<journal_system::FileIdentity> identity = journal_system::identityOf(target);
        fs::path::string_type key = safe_write_system::nameKey(whole);
        std::optional<size_t> same;
        if (auto it = byName.find(key); it != byName.end()) same = it->second;
        if (identity) {
            if (auto it = byIdentity.find({identity->device, identity->index});
                it != byIdentity.end())
                same = it->second;
        }
        if (same)
            return WriteFailure{refusal(OutputRefusal::sameFile), named,
                                folder / files[*same].name};
        byName.emplace(key, job.size());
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
        bool done =
            replace ? safe_write_system::placeReplacing(fresh, file.target, staging.kept(file.name))
                    : safe_write_system::placeNew(fresh, file.target);
        std::optional<WriteFailure> failure;
        if (!done) failure = WriteFailure{lastError(), folder / file.name};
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

std::optional<std::error_code> outputKindProblem(const fs::path& target) {
    std::optional<fs::path> real = followLinks(target);
    if (!real) return systemError(std::errc::too_many_symbolic_link_levels);
    return safe_write_system::kindProblem(*real);
}

bool replaceFile(const fs::path& target, const std::vector<uint8_t>& bytes, std::error_code* why) {
    if (std::optional<std::error_code> problem = outputKindProblem(target)) {
        tell(why, *problem);
        return false;
    }
    fs::path real = followLinks(target).value_or(target);
    std::optional<fs::path> temporary = safe_write_system::writeBeside(real, bytes);
    if (!temporary) {
        tell(why, lastError());
        return false;
    }
    // Looked at again just before the move: a device or FIFO put there meanwhile stays.
    std::optional<std::error_code> problem = outputKindProblem(real);
    if (!problem && journal_system::moveOver(*temporary, real)) return true;
    tell(why, problem.value_or(lastError()));
    journal_system::removeFile(*temporary);
    return false;
}

bool createNewFile(const fs::path& target, const std::vector<uint8_t>& bytes,
                   std::error_code* why) {
    if (std::optional<std::error_code> problem = outputKindProblem(target)) {
        tell(why, *problem);
        return false;
    }
    std::optional<fs::path> temporary = safe_write_system::writeBeside(target, bytes);
    if (!temporary) {
        tell(why, lastError());
        return false;
    }
    // The name is taken only where no file of that name is: nothing is ever overwritten.
    bool created = safe_write_system::placeNew(*temporary, target);
    if (!created) tell(why, lastError());
    journal_system::removeFile(*temporary);
    return created;
}

std::optional<WriteFailure> writeFileSet(const fs::path& folder, std::span<const NamedFile> files,
                                         bool replace) {
    fs::path where = folder.empty() ? fs::path(".") : folder;
    auto job = jobFiles(where, files);
    if (WriteFailure* failure = std::get_if<WriteFailure>(&job)) return *failure;
    const std::vector<JobFile>& targets = std::get<std::vector<JobFile>>(job);
    // Held until the hidden folder is gone again, so that a stop asked for meanwhile leaves
    // the folder as it was, or the whole set in place, and nothing else.
    StopSignalHold hold;
    std::error_code error;
    std::optional<JobFolder> staging = JobFolder::make(where, error);
    if (!staging) return WriteFailure{error, where};
    for (size_t i = 0; i < files.size(); ++i) {
        if (!safe_write_system::writeNewFile(staging->fresh(files[i].name), files[i].bytes,
                                             targets[i].target))
            return WriteFailure{lastError(), where / files[i].name};
        if (hold.stopAsked())
            return WriteFailure{refusal(OutputRefusal::interrupted), where / files[i].name};
    }
    return placeAll(where, *staging, targets, replace, hold);
}

}  // namespace vld
