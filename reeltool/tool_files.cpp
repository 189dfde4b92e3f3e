/*
 * Reads input files and writes output files, turning what goes wrong into a Failure with a line
 * for the user. Writing goes through fixed stages: jobs left unfinished in the folder are settled,
 * the kind of the target is checked, an existing name is refused unless replacing is asked for,
 * and only then are the bytes written. Settling must come first, since it can change which files
 * the folder holds. plainFileError words the system's errors for both directions.
 */
#include "reeltool/tool_files.h"

#include <cerrno>
#include <iostream>

#include "editor/files/file_set_journal.h"
#include "reeltool/regular_file.h"
#include "reeltool/tool_failure.h"

namespace vld {

namespace {

namespace fs = std::filesystem;

// The text in after follows the bracket, as in "out/a.png: cannot be written (disk full); nothing
// was written".
[[noreturn]] void refuseOutput(const fs::path& path, std::error_code error,
                               const std::string& after = "") {
    throw Failure{path.string() + ": cannot be written (" + plainFileError(error, true) + ")" +
                  after};
}

// A job an earlier run left cut short in the folder is finished or taken back before this one
// writes there, and the user told so.
void settleFolder(const fs::path& folder) {
    for (const SettledJob& job : settleUnfinishedJobs(folder))
        std::cerr << settledJobLine(folder, job) << "\n";
}

void writeFileSetInto(const fs::path& folder, std::span<const NamedFile> files, bool replace) {
    std::error_code error;
    // Every target is checked before the first is written, so trouble with the third leaves the
    // first two alone.
    for (const NamedFile& file : files) {
        if (std::optional<std::error_code> problem = outputKindProblem(folder / file.name))
            refuseOutput(folder / file.name, *problem, "; nothing was written");
        // symlink_status does not follow a link, so a link that leads nowhere still counts as an
        // existing file.
        if (!replace && fs::exists(fs::symlink_status(folder / file.name, error)))
            throw Failure{(folder / file.name).string() + ": exists; --force replaces it"};
    }
    if (std::optional<WriteFailure> failure = writeFileSet(folder, files, replace)) {
        // A file can appear between the check above and the write; the user then gets the same
        // message.
        if (failure->error == std::error_code(EEXIST, std::generic_category()))
            throw Failure{failure->file.string() + ": exists; --force replaces it"};
        // Two names of the set lead to one file, and failure->other is the second name, so the
        // message can give both.
        if (failure->error == OutputRefusal::sameFile)
            throw Failure{failure->file.string() + ": is the same file as " +
                          failure->other.string() + ", another output of this job; " +
                          "nothing was written"};
        refuseOutput(failure->file, failure->error, "; nothing was written");
    }
}

}  // namespace

std::string plainFileError(std::error_code error, bool writing) {
    // Only in the generic category are the values sure to be errno numbers; others keep their own
    // message.
    if (error.category() != std::generic_category()) return error.message();
    switch (error.value()) {
        case ENOENT:
            // When writing, the file itself need not exist, so what is missing is its folder.
            return writing ? "no such folder" : "no such file";
        case ENOTDIR:
            return "not a folder";
        case EISDIR:
            return "is a folder";
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "disk full";
        case ENAMETOOLONG:
            return "name too long";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EROFS:
            return "read-only file system";
        case EEXIST:
            return "exists";
        case ELOOP:
            return "a loop of symbolic links";
        case EXDEV:
            return "its link leads to another file system, where the set cannot be put in place "
                   "whole";
        default:
            return error.message();
    }
}

std::vector<uint8_t> readInputFile(const fs::path& path) {
    std::vector<uint8_t> bytes = readRegularFile(path, kLargestInput);
    // Exactly 16,777,216 bytes still pass; one more is refused.
    if (bytes.size() > kLargestInput) throw Failure{path.string() + ": too large to be read"};
    if (bytes.empty()) throw Failure{path.string() + ": empty"};
    return bytes;
}

void refuseOverwritingInput(const fs::path& output, std::span<const fs::path> inputs) {
    std::error_code error;
    for (const fs::path& input : inputs) {
        // Compares the files themselves, not the spelling of the paths, so links are seen through.
        // With the error argument nothing is thrown: an output that does not exist yet gives false
        // and is allowed.
        if (fs::equivalent(output, input, error))
            throw Failure{output.string() + ": is also an input of this job; write elsewhere"};
    }
}

void writeOutputFile(const fs::path& path, const std::vector<uint8_t>& bytes, bool replace) {
    // A bare name such as a.gif has no parent path; its folder is the current one.
    settleFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    std::error_code error;
    if (std::optional<std::error_code> problem = outputKindProblem(path))
        refuseOutput(path, *problem);
    if (!replace && fs::exists(fs::symlink_status(path, error)))
        throw Failure{path.string() + ": exists; --force replaces it"};
    bool written = replace ? replaceFile(path, bytes, &error) : createNewFile(path, bytes, &error);
    // createNewFile meets a file that came into being after the check above.
    if (!written && error == std::error_code(EEXIST, std::generic_category()))
        throw Failure{path.string() + ": exists; --force replaces it"};
    if (!written) refuseOutput(path, error);
}

void writeOutputFiles(const fs::path& folder, std::span<const NamedFile> files, bool replace) {
    // The folders this job makes, deepest first, so that a failed job can take them back.
    std::vector<fs::path> made;
    std::error_code error;
    // Walks up until a folder exists: for a/b/c where only a exists, made holds a/b/c and then
    // a/b. A relative path with no existing part ends at the empty path.
    for (fs::path missing = folder; !missing.empty() && !fs::exists(missing, error);
         missing = missing.parent_path())
        made.push_back(missing);
    // Kept apart from error, which the is_directory call below overwrites.
    std::error_code making;
    fs::create_directories(folder, making);
    if (!fs::is_directory(folder, error)) {
        // No error, or EEXIST, and still no folder means that something else bears the name.
        bool inTheWay = !making || making.value() == EEXIST;
        throw Failure{folder.string() + ": cannot be written (" +
                      (inTheWay ? "not a folder" : plainFileError(making, true)) + ")"};
    }
    settleFolder(folder);
    try {
        writeFileSetInto(folder, files, replace);
    } catch (const Failure&) {
        // remove takes only an empty folder, so one that has gained other contents stays. Its
        // error is dropped so that the Failure being rethrown is what the user sees.
        for (const fs::path& emptyFolder : made) fs::remove(emptyFolder, error);
        throw;
    }
}

}  // namespace vld
