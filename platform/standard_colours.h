#pragma once

#include "platform/machine.h"

namespace vld {

// The colours a VGA's 256-colour mode starts with: the 16 of the PC, a grey ramp, a 6 x 6 x 6
// colour cube, and black for the last eight entries (so colour 255 shows black until loaded).
DacTable standardVgaColours();

}  // namespace vld
