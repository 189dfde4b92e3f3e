#pragma once

namespace vld {

// An SDL call that failed, said on the standard error with SDL's own reason:
// "SDL_CreateWindow failed: ...". The same failure twice in a row is said once, so a present
// that fails every frame does not flood the terminal.
void reportSdlFailure(const char* call);

// True when a call that gives a negative number on failure succeeded; reports it otherwise.
inline bool sdlSucceeded(int result, const char* call) {
    if (result >= 0) return true;
    reportSdlFailure(call);
    return false;
}

// What a call that gives nothing on failure made; reports the failure.
template <typename T>
T* sdlMade(T* made, const char* call) {
    if (!made) reportSdlFailure(call);
    return made;
}

}  // namespace vld
