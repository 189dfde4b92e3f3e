/*
 * Prints an SDL failure to standard error unless it repeats the last one.
 */
#include "platform/sdl_checks.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace vld {

void reportSdlFailure(const char* call) {
    // The signal watcher's thread reports too.
    static std::mutex saying;
    // Held to the end, since last is shared between threads.
    std::lock_guard<std::mutex> hold(saying);
    static std::string last;
    std::string said = std::string(call) + " failed: " + SDL_GetError();
    if (said == last) return;
    last = said;
    std::fprintf(stderr, "%s\n", said.c_str());
}

}  // namespace vld
