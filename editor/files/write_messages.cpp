/*
 * Puts the results of file work on the message panel: a line for each leftover job that was undone
 * or finished, and a line for a refused write whose cause is recognised.
 */
#include "editor/files/write_messages.h"

#include <cerrno>
#include <string_view>

#include "editor/files/file_set_journal.h"
#include "editor/files/safe_write.h"
#include "editor/screen/message_panel.h"

namespace vld {

void settleWorkFolder(Editor& ed) {
    for (const SettledJob& job : settleUnfinishedJobs(".")) {
        if (job.outcome == SettledJob::Outcome::undone)
            showMessage(ed, Scroll::Up, kNoteColour, "Old job undone.");
        if (job.outcome == SettledJob::Outcome::finished)
            showMessage(ed, Scroll::Up, kNoteColour, "Old job done.");
    }
}

void showWriteRefusal(Editor& ed, std::error_code why) {
    // Stays empty when none of the tests below match, and then nothing is shown. An error_code
    // matches on value and category together.
    std::string_view reason;
    if (why == std::error_code(EISDIR, std::generic_category())) reason = "Is a folder.";
    if (why == OutputRefusal::device) reason = "Is a device.";
    if (why == OutputRefusal::fifo) reason = "Is a FIFO.";
    if (why == OutputRefusal::socket) reason = "Is a socket.";
    if (why == OutputRefusal::sameFile) reason = "One file twice.";
    if (!reason.empty()) showMessage(ed, Scroll::Up, kErrorColour, reason);
}

}  // namespace vld
