#pragma once

// What the fuzz targets share: an editor on the scripted machine with graphics open, made
// once, since building one for every input would be most of the work.

#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/core/editor.h"
#include "platform/scripted_machine.h"

namespace vld::fuzz {

struct FuzzEditor {
    ScriptedMachine machine;
    Editor ed{machine};
    FuzzEditor();
};

FuzzEditor& editor();

inline std::span<const uint8_t> input(const uint8_t* data, size_t size) {
    return {data, size};
}

}  // namespace vld::fuzz
