#pragma once

#include <functional>

namespace vld {

// Xlib ends the program on the spot when its connection to the X server breaks (the server
// ended, the client was killed) or a request fails (the window was destroyed by another
// client): no call returns to the program again. This gives the program its last words first,
// once, before Xlib reports the loss and ends it. Needs the X connection to be open; does
// nothing on other video drivers or builds without X11.
void sayLastWordsWhenXGoes(std::function<void()> lastWords);

}  // namespace vld
