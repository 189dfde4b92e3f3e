#include "editor/files/file_set_journal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace vld {

namespace {

namespace fs = std::filesystem;

constexpr char kJobPrefix[] = ".vld-";
constexpr char kJournalName[] = "journal";
constexpr std::string_view kJournalHeading = "vld file set 1";
constexpr std::string_view kJournalEnd = "end";

// Puts a folder's entries on the disk, so that a rename in it outlives a power cut.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool anythingAt(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// A file of the job as its journal has it: with the identity of the new file, which it keeps
// through the move, so that a later run knows it wherever it is.
struct Recorded {
    JobFile file;
    dev_t device = 0;
    ino_t inode = 0;
};

bool isFile(const fs::path& path, dev_t device, ino_t inode) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

// Whether the job's file is at its target.
bool placed(const Recorded& recorded) {
    return isFile(recorded.file.target, recorded.device, recorded.inode);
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
        out << "F " << recorded.device << ' ' << recorded.inode << ' ';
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
        if (kind != "F" || !(in >> recorded.device >> recorded.inode) || in.get() != ' ')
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
                ::rename(kept.c_str(), target.c_str());
            } else {
                ::unlink(target.c_str());
            }
        } else if (hasOld && !anythingAt(target)) {
            ::rename(kept.c_str(), target.c_str());
        }
        syncFolder(target.parent_path());
    }
}

// Removes the journal before anything else, so that a removal cut short never leaves a journal
// whose files are gone and would look placed.
void removeJob(const fs::path& job) {
    ::unlink((job / kJournalName).c_str());
    syncFolder(job);
    std::error_code ignored;
    fs::remove_all(job, ignored);
}

}  // namespace

JobFolder::JobFolder(fs::path path, int lock) : path_(std::move(path)), lock_(lock) {}

JobFolder::JobFolder(JobFolder&& other) noexcept
    : path_(std::move(other.path_)), lock_(other.lock_) {
    other.path_.clear();
    other.lock_ = -1;
}

std::optional<JobFolder> JobFolder::make(const fs::path& folder, std::error_code& why) {
    std::string path = (folder / (std::string(kJobPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(path.data())) {
        why = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    int lock = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    JobFolder job(path, lock);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0 || ::mkdir(job.fresh("").c_str(), 0700) != 0 ||
        ::mkdir(job.kept("").c_str(), 0700) != 0) {
        why = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    return job;
}

JobFolder::~JobFolder() {
    if (path_.empty()) return;
    removeJob(path_);
    if (lock_ >= 0) ::close(lock_);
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
        struct stat status {};
        if (::stat(fresh(file.name).c_str(), &status) != 0) return false;
        recorded.push_back(Recorded{file, status.st_dev, status.st_ino});
    }
    std::string text = journalText(recorded);
    fs::path draft = path_ / "journal.new";
    int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = true;
    for (size_t at = 0; written && at < text.size();) {
        ssize_t wrote = ::write(fd, text.data() + at, text.size() - at);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote == 0) errno = ENOSPC;
        written = wrote > 0;
        if (written) at += static_cast<size_t>(wrote);
    }
    written = written && ::fsync(fd) == 0;
    int error = errno;
    written = ::close(fd) == 0 && written;
    written = written && ::rename(draft.c_str(), (path_ / kJournalName).c_str()) == 0;
    if (!written) {
        if (error != 0) errno = error;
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
        int lock = ::open(job.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {  // a run still at work on it
            ::close(lock);
            continue;
        }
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
        ::close(lock);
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
