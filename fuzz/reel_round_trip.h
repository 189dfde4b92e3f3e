#pragma once

#include "editor/core/icon_set.h"

namespace vld::fuzz {

// Whether a set survives a save and a load unchanged: every pixel, and every description once
// the save has padded it to 45 characters.
bool survivesReelFile(const IconSet& set);

}  // namespace vld::fuzz
