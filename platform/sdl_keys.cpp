/*
 * Turns one key press into the bytes SdlMachine::handleKey queues, trying control letters, named
 * keys, shifted function keys and the scan code table in turn; the first match wins.
 */
#include "platform/sdl_keys.h"

#include <unordered_map>

#include "platform/key_codes.h"

namespace vld {

// Ctrl+Alt with a letter gets no control code and ends up empty.
std::vector<uint8_t> pcKeyCodes(const SDL_Keysym& key) {
    // Ctrl with a letter gives the control code, 1 for A to 26 for Z, as on the PC.
    if ((key.mod & KMOD_CTRL) && !(key.mod & KMOD_ALT) && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return {static_cast<uint8_t>(key.sym - SDLK_a + 1)};
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return {kEnter};
        case SDLK_BACKSPACE:
            return {kBackspace};
        case SDLK_TAB:
            return {kTab};
        case SDLK_ESCAPE:
            return {kEscape};
        default:
            break;
    }
    static const std::unordered_map<SDL_Keycode, uint8_t> kScanCodes = {
        {SDLK_UP, 72},     {SDLK_DOWN, 80},   {SDLK_LEFT, 75},   {SDLK_RIGHT, 77},
        {SDLK_HOME, 71},   {SDLK_END, 79},    {SDLK_PAGEUP, 73}, {SDLK_PAGEDOWN, 81},
        {SDLK_INSERT, 82}, {SDLK_DELETE, 83}, {SDLK_F1, 59},     {SDLK_F2, 60},
        {SDLK_F3, 61},     {SDLK_F4, 62},     {SDLK_F5, 63},     {SDLK_F6, 64},
        {SDLK_F7, 65},     {SDLK_F8, 66},     {SDLK_F9, 67},     {SDLK_F10, 68},
    };
    // Must precede the table lookup, which ignores Shift: Shift+F3 gives kScanShiftF1 + 2, not 61.
    if ((key.mod & KMOD_SHIFT) && key.sym >= SDLK_F1 && key.sym <= SDLK_F10)
        return {0, static_cast<uint8_t>(kScanShiftF1 + (key.sym - SDLK_F1))};
    auto found = kScanCodes.find(key.sym);
    // A code here for a letter would queue it twice, since SDL_TEXTINPUT queues it too.
    if (found == kScanCodes.end()) return {};
    // readKey hands out one byte per call, so 0 comes first: Up reads as 0, then 72.
    return {0, found->second};
}

}  // namespace vld
