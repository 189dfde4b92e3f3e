#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/core/editor_state.h"
#include "editor/core/icon_set.h"
#include "editor/core/palette_state.h"
#include "editor/core/picture_reader.h"
#include "editor/core/pointer_state.h"
#include "platform/machine.h"

namespace vld {

class GraphicsKernel;

// Everything the editor's procedures work on: the machine, the screen services, the document
// and the editor's state. One per run, so every test starts from a fresh editor.
struct Editor {
    // Made where the screen services are known (editor/screen/editor_services.cpp).
    explicit Editor(Machine& onMachine, std::vector<std::string> commandLine = {});
    ~Editor();

    Machine& machine;
    std::vector<std::string> arguments;  // the parameters after the program name
    // The folder of a reel file opened by name, where the editor works, as the window title
    // names it ("~/reels"); empty when no file was named.
    std::string workFolderName;
    // The reel data file the set was loaded from or last saved as, which Ctrl+S writes back;
    // none for a set that has not been in one.
    std::optional<std::filesystem::path> reelFile;

  private:
    std::unique_ptr<GraphicsKernel> kernel_;  // held by pointer: this floor names only its class

  public:
    GraphicsKernel& gfx;
    MouseState mouse{};
    bool mousePresent = false;
    PointerState pointer{};
    PointerShape arrowShape;
    PointerShape paintPotShape;
    WorkingPalette palette{};
    PaletteAnimation animation{};
    PictureReader picture{};

    IconSet icons{};
    EditorState state{};
    UndoBuffer undoBuffer{};
    ClipBuffer clipBuffer{};
    ScratchMap scratchMap{};
    std::mt19937 random{};
    // The reel preview's own, so that a preview leaves the sequence of the sprays alone.
    std::mt19937 reelRandom{};
    bool settingsFileMissing = false;  // "vld.ini" could not be read at start-up
};

}  // namespace vld
