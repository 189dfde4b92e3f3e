#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vld {

// The PC key codes of a key that types no text: Enter 13, Backspace 8, Tab 9, Esc 27, and the
// extended keys (arrows, Home, End, PgUp, PgDn, Ins, Del, F1..F10) as 0 and their scan code.
// Empty for keys that type text (those arrive as text input) and keys the PC had no code for.
std::vector<uint8_t> pcKeyCodes(const SDL_Keysym& key);

}  // namespace vld
