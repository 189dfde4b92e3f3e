#include "platform/sdl_checks.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace vld {

void reportSdlFailure(const char* call) {
    static std::string last;
    std::string said = std::string(call) + " failed: " + SDL_GetError();
    if (said == last) return;
    last = said;
    std::fprintf(stderr, "%s\n", said.c_str());
}

}  // namespace vld
