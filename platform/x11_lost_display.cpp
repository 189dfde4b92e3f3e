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
XIOErrorHandler previousHandler = nullptr;

int connectionBroken(Display* display) {
    // Taken out first: the last words must not run twice if they touch X themselves.
    std::function<void()> lastWords = std::exchange(pendingLastWords, nullptr);
    if (lastWords) lastWords();
    // Xlib's own handler names the display and ends the program.
    return previousHandler ? previousHandler(display) : 0;
}

}  // namespace

void sayLastWordsWhenXGoes(std::function<void()> lastWords) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    pendingLastWords = std::move(lastWords);
    XIOErrorHandler replaced = XSetIOErrorHandler(connectionBroken);
    if (replaced != connectionBroken) previousHandler = replaced;
}

#else

void sayLastWordsWhenXGoes(std::function<void()>) {}

#endif

}  // namespace vld
