// vldedit in a browser tab: the same editor on the web machine, its current folder kept in the
// browser's IndexedDB.

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/files/reel_data_file.h"
#include "editor/shell/recovery.h"
#include "editor/shell/shortcuts.h"
#include "editor/shell/start_sequence.h"
#include "platform/web_machine.h"

namespace {

std::unique_ptr<vld::Editor> running;
bool ended = false;

// Makes the folder kept in the browser current, with the samples at the first start
// (web/folder.js); the unsaved sets of tabs that are gone become recovery files in it, and this
// tab's set is kept from now on (web/recovery.js).
EM_ASYNC_JS(void, vldMountFiles, (), {
    await Module.vldFolder.mount();
    await Module.vldRecovery.restore();
    Module.vldRecovery.start();
});
EM_JS(void, vldEnded, (int code), { Module.vld.ended(code); });
// A set in the page's link is offered as a file of the folder (web/share.js).
EM_JS(void, vldReceiveShared, (), { Module.vldShare.receive(); });

}  // namespace

// The reel file the editor has loaded or saved last, for the page's Download button.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vldCurrentFileName() {
    return running ? running->state.fileName.str().c_str() : "<none>";
}

// True while the set on screen has changes no file holds: the page asks before it is closed.
extern "C" EMSCRIPTEN_KEEPALIVE int vldUnsaved() {
    return running && !ended && !running->state.saved;
}

// The set as it is on screen in the reel file's bytes, for the page's Download button.
namespace {
std::vector<uint8_t> currentSet;
}  // namespace
extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* vldCurrentSet() {
    currentSet = running ? vld::encodeReelDataFile(running->icons) : std::vector<uint8_t>{};
    return currentSet.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE size_t vldCurrentSetSize() {
    return currentSet.size();
}

// Whether Ctrl with this letter ("A" = 65) is a shortcut of the editor: the page takes only
// those and leaves the browser its own.
extern "C" EMSCRIPTEN_KEEPALIVE int vldCtrlShortcut(int letter) {
    return letter >= 'A' && letter <= 'Z' &&
           vld::isShortcutKey(static_cast<uint8_t>(letter - 64), false);
}

// A set a tab that is gone left unsaved, kept as a recovery file of the folder, as the desktop
// keeps one when it is ended: the file's path, or 0 when it could not be written.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vldKeepRecovery(const uint8_t* bytes, size_t size) {
    static std::string kept;
    std::optional<std::filesystem::path> file = vld::keepRecoveryFile({bytes, bytes + size});
    kept = file ? file->string() : "";
    return file ? kept.c_str() : nullptr;
}

// The framebuffer and the DAC as the machine holds them, for the browser test to compare the
// canvas with.
extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* vldFramebuffer() {
    return running ? running->machine.screen().pixels.data() : nullptr;
}
extern "C" EMSCRIPTEN_KEEPALIVE const vld::Rgb6* vldDac() {
    return running ? running->machine.dac().data() : nullptr;
}

// One run of the editor, from its start-up checks to the exit screen, with a state of its own.
int runOnce() {
    static vld::WebMachine machine;
    running = std::make_unique<vld::Editor>(machine);
    ended = false;
    int code = vld::runEditor(*running);
    ended = true;
    vldEnded(code);
    return code;
}

// The page's "Start again" after the editor has ended: a new run, as if the page were new.
extern "C" EMSCRIPTEN_KEEPALIVE void vldStartAgain() {
    if (ended) runOnce();
}

int main() {
    vldMountFiles();
    vldReceiveShared();
    setenv("VELDAMOR_DATA_DIR", "/data", 1);
    return runOnce();
}
