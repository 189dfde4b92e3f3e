#include "editor/files/file_set_journal.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "editor/files/journal_system.h"

namespace vld {

namespace {

namespace fs = std::filesystem;
using namespace journal_system;

constexpr char kJobPrefix[] = ".vld-";
constexpr char kJournalName[] = "journal";
constexpr std::string_view kJournalHeading = "vld file set 1";
constexpr std::string_view kJournalEnd = "end";

// A file of the job as its journal has it: with the identity of the new file, which it keeps
// through the move, so that a later run knows it wherever it is.
struct Recorded {
    JobFile file;
    FileIdentity identity;
};

// Whether the job's file is at its target.
bool placed(const Recorded& recorded) {
    return identityOf(recorded.file.target) == recorded.identity;
}

// A field the reader can take back whatever bytes it holds: its length, a colon, the bytes.
void writeField(std::ostream& out, const std::string& text) {
    out << text.size() << ':' << text;
}

std::optional<std::string> readField(std::istream& in) {
    size_t size = 0;
    char colon = 0;
    if (!(in >> size) || !in.get(colon) || colon != ':' || size > 4096) return std::nullopt;
    std::string text(size, '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

std::string journalText(std::span<const Recorded> files) {
    std::ostringstream out;
    out << kJournalHeading << '\n';
    for (const Recorded& recorded : files) {
        out << "F " << recorded.identity.device << ' ' << recorded.identity.index << ' ';
        writeField(out, recorded.file.name);
        out << ' ';
        writeField(out, recorded.file.target.string());
        out << '\n';
    }
    out << kJournalEnd << '\n';
    return out.str();
}

// The journal's files; nothing when there is none, or it is not whole.
std::optional<std::vector<Recorded>> readJournal(const fs::path& job) {
    std::ifstream in(job / kJournalName, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line != kJournalHeading) return std::nullopt;
    std::vector<Recorded> files;
    for (;;) {
        std::string kind;
        if (!(in >> kind)) return std::nullopt;
        if (kind == kJournalEnd) return files;
        Recorded recorded;
        if (kind != "F" || !(in >> recorded.identity.device >> recorded.identity.index) ||
            in.get() != ' ')
            return std::nullopt;
        std::optional<std::string> name = readField(in);
        if (!name || in.get() != ' ') return std::nullopt;
        std::optional<std::string> target = readField(in);
        if (!target || in.get() != '\n') return std::nullopt;
        if (name->empty() || name->find('/') != std::string::npos || *name == "." || *name == "..")
            return std::nullopt;  // a name the job could not have written
        recorded.file = JobFile{*name, *target};
        files.push_back(recorded);
    }
}

// Puts back what the moves changed, the last first: where the job's file is, the old file
// goes back (or, where there was none, the job's file is removed); where the old file was moved
// aside and nothing took its place, it goes back too. A target that is neither (changed since)
// is left alone, and a second attempt after one cut short does no harm.
void undo(const fs::path& job, std::span<const Recorded> files) {
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        const fs::path& target = it->file.target;
        fs::path kept = job / "old" / it->file.name;
        bool hasOld = anythingAt(kept);
        if (placed(*it)) {
            if (hasOld) {
                moveOver(kept, target);
            } else {
                removeFile(target);
            }
        } else if (hasOld && !anythingAt(target)) {
            moveOver(kept, target);
        }
        syncFolder(target.parent_path());
    }
}

// Removes the journal before anything else, so that a removal cut short never leaves a journal
// whose files are gone and would look placed.
void removeJob(const fs::path& job) {
    removeFile(job / kJournalName);
    syncFolder(job);
    std::error_code ignored;
    fs::remove_all(job, ignored);
}

}  // namespace

JobFolder::JobFolder(fs::path path, FolderHold hold)
    : path_(std::move(path)), hold_(std::move(hold)) {}

JobFolder::JobFolder(JobFolder&& other) noexcept
    : path_(std::move(other.path_)), hold_(std::move(other.hold_)) {
    other.path_.clear();
}

std::optional<JobFolder> JobFolder::make(const fs::path& folder, std::error_code& why) {
    std::optional<fs::path> path = makeUniqueFolder(folder, kJobPrefix, why);
    if (!path) return std::nullopt;
    std::optional<FolderHold> hold = FolderHold::take(*path, true);
    std::error_code made;
    if (!hold || !fs::create_directory(*path / "new", made) ||
        !fs::create_directory(*path / "old", made)) {
        why = made ? made : std::error_code(errno, std::generic_category());
        removeJob(*path);
        return std::nullopt;
    }
    return JobFolder(*path, std::move(*hold));
}

JobFolder::~JobFolder() {
    if (!path_.empty()) removeJob(path_);
}

fs::path JobFolder::fresh(const std::string& name) const {
    return path_ / "new" / name;
}

fs::path JobFolder::kept(const std::string& name) const {
    return path_ / "old" / name;
}

bool JobFolder::record(std::span<const JobFile> files) {
    std::vector<Recorded> recorded;
    for (const JobFile& file : files) {
        std::optional<FileIdentity> identity = identityOf(fresh(file.name));
        if (!identity) return false;
        recorded.push_back(Recorded{file, *identity});
    }
    fs::path draft = path_ / "journal.new";
    std::error_code why;
    if (!writeNewSynced(draft, journalText(recorded), why) ||
        !moveOver(draft, path_ / kJournalName)) {
        if (why) errno = why.value();
        return false;
    }
    syncFolder(path_);
    return true;
}

void JobFolder::takeBack() {
    if (std::optional<std::vector<Recorded>> files = readJournal(path_)) undo(path_, *files);
}

std::vector<SettledJob> settleUnfinishedJobs(const fs::path& folder) {
    std::vector<SettledJob> settled;
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) return settled;
    std::vector<fs::path> jobs;
    for (const fs::directory_entry& entry : entries) {
        std::string name = entry.path().filename().string();
        if (name.rfind(kJobPrefix, 0) == 0 && name.size() == sizeof kJobPrefix - 1 + 6 &&
            entry.is_directory(error) && !entry.is_symlink(error))
            jobs.push_back(entry.path());
    }
    for (const fs::path& job : jobs) {
        std::optional<FolderHold> hold = FolderHold::take(job, false);
        if (!hold) continue;  // a run still at work on it
        std::optional<std::vector<Recorded>> files = readJournal(job);
        SettledJob outcome{SettledJob::Outcome::cleared, 0, 0};
        if (files) {
            outcome.total = files->size();
            for (const Recorded& file : *files) outcome.placed += placed(file) ? 1 : 0;
            outcome.outcome = outcome.placed == outcome.total ? SettledJob::Outcome::finished
                                                              : SettledJob::Outcome::undone;
            if (outcome.outcome == SettledJob::Outcome::undone) undo(job, *files);
        }
        removeJob(job);
        settled.push_back(outcome);
    }
    return settled;
}

std::string settledJobLine(const fs::path& folder, const SettledJob& job) {
    std::string where = folder.empty() ? "." : folder.string();
    std::string counted =
        std::to_string(job.placed) + " of " + std::to_string(job.total) + " files in place";
    switch (job.outcome) {
        case SettledJob::Outcome::finished:
            return where + ": a job cut short earlier was finished (" + counted + ")";
        case SettledJob::Outcome::undone:
            return where + ": a job cut short earlier was taken back (" + counted +
                   "); the files are as they were before it";
        case SettledJob::Outcome::cleared:
            break;
    }
    return where + ": a job cut short earlier had moved nothing; its files were cleared away";
}

}  // namespace vld
