#pragma once

#include "platform/machine.h"

namespace vld {

// The colours a VGA's 256-colour mode starts with: the 16 of the PC, 16 greys, a wheel of 24 hues
// at three intensities and three saturations each (216 entries from 32 on), and black for the
// last eight entries (so colour 255 shows black until loaded).
DacTable standardVgaColours();

}  // namespace vld
