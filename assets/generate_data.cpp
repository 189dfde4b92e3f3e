// Draws every data file the editor ships with, from the sources beside this file:
//   vld_assets ASSETS_DIR OUT_DIR [--png]
// With --png it also writes each screen picture as a PNG (through its palette) for a person
// to look at.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <span>
#include <string>

#include "assets/exit_screen_source.h"
#include "assets/font_source.h"
#include "assets/palettes.h"
#include "assets/ribbon.h"
#include "assets/sample_files.h"
#include "assets/screens.h"
#include "assets/symbols.h"
#include "editor/files/png_image.h"
#include "editor/files/reel_data_file.h"
#include "editor/screen/screen_picture.h"
#include "platform/data_files.h"
#include "platform/scripted_machine.h"
#include "platform/standard_colours.h"

namespace fs = std::filesystem;
using namespace vld;

namespace {

std::string readText(const fs::path& path) {
    // Binary mode hands the bytes to the parsers unchanged, whatever line ends the platform uses.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, this also catches a file that could not be opened, because writing
    // to a failed stream leaves it failed.
    if (!file) throw AssetError("cannot write " + path.string());
}

// Plain text with CR LF line ends, as the printer wants them, ended by byte 26.
std::vector<uint8_t> dosText(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (char ch : text) {
        // The text "a", LF, "b" becomes 97, 13, 10, 98, 26. The source must use bare LF line ends,
        // since a CR already there is kept and gets another beside it.
        if (ch == '\n') bytes.push_back('\r');
        bytes.push_back(static_cast<uint8_t>(ch));
    }
    bytes.push_back(26);
    return bytes;
}

// Colour indices, row after row, as an indexed PNG through a palette of 8-bit values.
void writePng(const fs::path& path, int width, int height, std::span<const uint8_t> pixels,
              const std::array<uint8_t, 768>& palette8) {
    Palette8 palette;
    // The flat palette holds red, green and blue in turn, so entry 2 comes from bytes 6 to 8.
    for (size_t entry = 0; entry < palette.size(); ++entry)
        palette[entry] = {palette8[3 * entry], palette8[3 * entry + 1], palette8[3 * entry + 2]};
    auto png = encodeIndexedPng(width, height, pixels, palette);
    if (!png) throw AssetError("cannot encode " + path.string());
    writeBytes(path, *png);
}

using DrawScreen = std::function<std::array<uint8_t, 768>(GraphicsKernel&)>;

void writeScreen(const DriverFile& driver, const DrawScreen& draw, const fs::path& path, bool png) {
    // Each picture gets a machine and a kernel of its own, so nothing drawn for one screen can
    // show up in the next.
    ScriptedMachine machine;
    GraphicsKernel gfx(machine);
    gfx.openGraphics(driver);
    // Drawing fills the machine's screen and returns the palette that goes with it, so it must
    // come before the pixels are encoded.
    std::array<uint8_t, 768> palette = draw(gfx);
    writeBytes(path, encodeScreenPicture(machine.screen().pixels, palette));
    if (png)
        writePng(path.string() + ".png", kScreenWidth, kScreenHeight, machine.screen().pixels,
                 palette);
}

void writeSamples(const DriverFile& driver, const std::array<PixelGrid, kIconCount>& symbols,
                  const fs::path& out) {
    // An output stream does not create directories, so this has to come before the first sample is
    // written.
    fs::create_directories(out);
    IconSet set;
    // The icon set counts from 1 and the arrays from 0. Icon 1 therefore takes its pixels and its
    // description from index 0, and the two arrays must keep the same order.
    for (int icon = 1; icon <= kIconCount; ++icon) {
        set.icon(icon) = symbols[static_cast<size_t>(icon - 1)];
        set.description(icon) = kSampleSymbols[static_cast<size_t>(icon - 1)].description;
    }
    writeBytes(out / "fruits.rdf", encodeReelDataFile(set));
    writeBytes(out / "fruits.zvk", encodeZvkReelFile(symbols, "FRUIT MACHINE"));
    writeBytes(out / "horshoe.pcx", encodePcxPicture(drawSamplePicture(driver), editorPalette()));
}

// The programs' icon: the cherry, each of its pixels a square of `scale` (the installed web
// app asks for larger ones than the desktop).
void writeIcon(const PixelGrid& symbol, const fs::path& path, int scale = 1) {
    std::vector<uint8_t> pixels;
    // Dividing by the scale repeats each source pixel, and the 1 is added because the grid's
    // coordinates start there. At scale 3, x from 0 to 2 reads column 1 and x from 3 to 5 reads
    // column 2.
    for (int y = 0; y < kIconSize * scale; ++y) {
        for (int x = 0; x < kIconSize * scale; ++x)
            pixels.push_back(symbol.at(x / scale + 1, y / scale + 1));
    }
    writePng(path.string(), kIconSize * scale, kIconSize * scale, pixels, editorPalette());
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong call returns 2 and a failure while generating returns 1, so a build script can tell
    // them apart.
    if (argc < 3) {
        std::cerr << "usage: vld_assets ASSETS_DIR OUT_DIR [--png]\n";
        return 2;
    }
    fs::path sources = argv[1], out = argv[2];
    // The option counts only as the third argument; anything else in that place is ignored.
    bool png = argc > 3 && std::string(argv[3]) == "--png";
    try {
        fs::create_directories(out);
        // The font is parsed before any file is written, so an error in its art leaves no new
        // files. A later failure leaves the files written up to then in place.
        DriverFile driver{standardVgaColours(), parseFontArt(readText(sources / "font8x8.txt"))};
        // The symbols are drawn once and shared, so the title screen, the samples, the ribbon and
        // the program icons all show the same pictures.
        std::array<PixelGrid, kIconCount> symbols = drawSampleSymbols(driver);
        writeBytes(out / kDriverFile, encodeDriverFile(driver));
        // The title screen also needs the symbols, so a lambda supplies them to fit the
        // one-argument form that the editor screen's function already has.
        writeScreen(
            driver, [&](GraphicsKernel& gfx) { return drawTitleScreen(gfx, symbols); },
            out / kTitleScreenFile, png);
        writeScreen(driver, drawEditorScreen, out / kEditorScreenFile, png);
        writeBytes(out / kExitScreenFile, buildExitScreen(readText(sources / "exit_screen.txt")));
        writeBytes(out / kOrderFormFile, dosText(readText(sources / "qj-order.txt")));
        writeSamples(driver, symbols, out / "samples");
        writeBytes(out / kRibbonPictureFile,
                   drawRibbonPicture(driver.font, symbols, editorPalette()));
        writeIcon(symbols[0], out / "veldamor.png");
        // The scale must match the size in the file name: 64 pixels times 3 are 192, and times 8
        // are 512.
        writeIcon(symbols[0], out / "veldamor-192.png", 3);
        writeIcon(symbols[0], out / "veldamor-512.png", 8);
    } catch (const std::exception& error) {
        std::cerr << "vld_assets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
