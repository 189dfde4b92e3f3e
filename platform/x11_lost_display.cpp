#include "platform/x11_lost_display.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace vld {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

std::function<void()> pendingLastWords;
XIOErrorHandler previousIoHandler = nullptr;
XErrorHandler previousErrorHandler = nullptr;

void sayLastWords() {
    // Taken out first: the last words must not run twice if they touch X themselves.
    std::function<void()> lastWords = std::exchange(pendingLastWords, nullptr);
    if (lastWords) lastWords();
}

// Xlib's own handlers (behind SDL's, which restores the desktop's video mode first) name what
// went wrong and end the program.
int connectionBroken(Display* display) {
    sayLastWords();
    return previousIoHandler ? previousIoHandler(display) : 0;
}

int requestFailed(Display* display, XErrorEvent* error) {
    sayLastWords();
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

}  // namespace

void sayLastWordsWhenXGoes(std::function<void()> lastWords) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    pendingLastWords = std::move(lastWords);
    XIOErrorHandler replacedIo = XSetIOErrorHandler(connectionBroken);
    if (replacedIo != connectionBroken) previousIoHandler = replacedIo;
    XErrorHandler replaced = XSetErrorHandler(requestFailed);
    if (replaced != requestFailed) previousErrorHandler = replaced;
}

#else

void sayLastWordsWhenXGoes(std::function<void()>) {}

#endif

}  // namespace vld
