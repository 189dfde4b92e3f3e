#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "editor/files/journal_system.h"

namespace vld {

// One file of a job of several: its name in the job, and the file it goes to once links are
// followed.
struct JobFile {
    std::string name;
    std::filesystem::path target;
};

// The hidden folder a job of several files is written into before its files are moved into
// place: "new" holds the files to place, "old" the replaced ones meanwhile, and a journal,
// written before the first move, lists the moves, so that a job cut short can be finished or
// taken back by a later run. The folder is held for as long as the object lives, so that no
// other run takes a live job for a dead one; it is removed with everything in it at the end.
class JobFolder {
  public:
    // A new one in `folder`; nothing, and `why` says why, when it cannot be made.
    static std::optional<JobFolder> make(const std::filesystem::path& folder, std::error_code& why);
    JobFolder(JobFolder&& other) noexcept;
    JobFolder& operator=(JobFolder&&) = delete;
    JobFolder(const JobFolder&) = delete;
    ~JobFolder();

    std::filesystem::path fresh(const std::string& name) const;  // the file to place
    std::filesystem::path kept(const std::string& name) const;   // the old file meanwhile

    // Writes the journal of the files, each already written to `fresh`, whole and on the disk;
    // false, errno saying why, when it fails.
    bool record(std::span<const JobFile> files);
    // Puts every moved file back as it was, from the journal, as a later run would.
    void takeBack();

  private:
    JobFolder(std::filesystem::path path, journal_system::FolderHold hold);
    std::filesystem::path path_;
    journal_system::FolderHold hold_;
};

// What became of a job that an earlier run left cut short in a folder.
struct SettledJob {
    enum class Outcome { cleared, finished, undone } outcome;
    size_t placed = 0;  // how many of its files had been moved into place
    size_t total = 0;
};

// Settles every job cut short in `folder` (killed, or the power cut, between its moves): one
// whose files were all in place is finished, any other taken back, one that had moved nothing
// cleared away; its hidden folder is removed. Jobs of runs still at work are left alone.
std::vector<SettledJob> settleUnfinishedJobs(const std::filesystem::path& folder);

// The job's outcome in one line, as a user reads it.
std::string settledJobLine(const std::filesystem::path& folder, const SettledJob& job);

}  // namespace vld
