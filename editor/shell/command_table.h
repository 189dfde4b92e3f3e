#pragma once

#include <cstdint>
#include <span>

#include "editor/core/editor_state.h"
#include "editor/core/layout.h"

namespace vld {

struct Editor;

using Command = void (*)(Editor&);

// When an entry applies: which mouse buttons (0 for any) and which tool.
struct CommandCondition {
    uint8_t buttons = 0;
    ToolCode tool = ToolCode::Any;
};

struct CommandEntry {
    Rect area;
    CommandCondition condition;
    // Animated by the main loop before the command runs (the answer buttons and the tools).
    bool animate = false;
    Command command = nullptr;
};

// The screen's clickable areas in the order they are tested; the first that applies runs.
extern const std::span<const CommandEntry> kCommandTable;

// Runs the command of the first entry that contains the pointer and whose condition holds.
void dispatchCommand(Editor& ed);
// The first entry of a button for a press of these mouse buttons with any tool current.
const CommandEntry* commandOfButton(const Rect& button, uint8_t buttons);
// Runs an entry's command as a press on its button does, animation included.
void runCommand(Editor& ed, const CommandEntry& entry);

}  // namespace vld
