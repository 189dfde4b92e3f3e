#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vld {

struct Editor;

inline constexpr char kSettingsFileName[] = "vld.ini";

// Reads the settings file into the editor's settings (ZVKDIR=, PCXDIR=, SPRAY=, MUSIC= and
// PRINTER=): "vld.ini" of the current folder, else the user's own (XDG_CONFIG_HOME/veldamor,
// else ~/.config/veldamor), else the default one installed with the data files.
void readSettings(Editor& ed);

// Applies the lines of a settings file's text, in order.
void applySettings(Editor& ed, const std::string& text);

// The number syntax of SPRAY=: leading spaces, an optional sign, decimal digits or "$" and hex
// digits, nothing behind. Anything else, or a number beyond 32 bits, is 0. Keeps the low 16 bits.
int16_t settingsInteger(std::string_view text);

}  // namespace vld
