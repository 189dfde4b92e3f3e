/*
 * Cuts a rectangle of palette indices out of a framebuffer and holds it against a stored indexed
 * PNG. Indices and palette entries are compared, not the colours they lead to, so pixels using two
 * entries of the same colour still differ. Palette and pixels are both gone through to the end, so
 * that one message tells of both. Every mismatch ends in one closure, which either stores the shot
 * as the new reference and succeeds, or leaves it in the output folder and fails.
 */
#include "tests/reviewed_picture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "editor/files/png_image.h"
#include "platform/dac_colour.h"
#include "tests/test_support.h"

namespace vld::test {

namespace fs = std::filesystem;

namespace {

// The message names at most this many DAC entries and as many pixels; the rest are only counted.
constexpr int kPixelsNamed = 8;

Palette8 shownPalette(const DacTable& dac) {
    Palette8 palette{};
    for (size_t entry = 0; entry < dac.size(); ++entry) palette[entry] = shownColour(dac[entry]);
    return palette;
}

void write(const fs::path& path, int width, int height, const std::vector<uint8_t>& indices,
           const Palette8& palette) {
    fs::create_directories(path.parent_path());
    auto bytes = encodeIndexedPng(width, height, indices, palette);
    if (bytes) writeFile(path, *bytes);
}

// Every pixel of the shot dimmed to a quarter of its colour, the differing ones in magenta.
void writeDifference(const fs::path& path, const Shot& shot, const std::vector<bool>& differs) {
    Palette8 palette{};
    std::vector<uint8_t> indices(shot.indices.size());
    for (int level = 0; level < 64; ++level) {
        auto dim = static_cast<uint8_t>(level);
        palette[static_cast<size_t>(level)] = {dim, dim, dim};
    }
    palette[255] = {255, 0, 255};
    for (size_t i = 0; i < indices.size(); ++i) {
        Rgb8 colour = shownColour(shot.dac[shot.indices[i]]);
        // Three bytes add up to at most 765, and 765 / 12 is 63, so a dimmed pixel stays within
        // the grey entries 0 to 63 and is never taken for the magenta 255.
        indices[i] =
            static_cast<uint8_t>(differs[i] ? 255 : (colour.red + colour.green + colour.blue) / 12);
    }
    write(path, shot.width, shot.height, indices, palette);
}

}  // namespace

// Both corners belong to the area, hence the + 1: columns 572 to 637 give a width of 66.
Shot shotOf(const Framebuffer& screen, const DacTable& dac, PixelRect area) {
    Shot shot{area.x2 - area.x1 + 1, area.y2 - area.y1 + 1, {}, dac};
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) shot.indices.push_back(screen.at(x, y));
    }
    return shot;
}

::testing::AssertionResult matchesPicture(const std::string& name, const Shot& shot) {
    const fs::path reference = fs::path(VELDAMOR_TEST_PICTURE_DIR) / (name + ".png");
    const fs::path output = fs::path(VELDAMOR_TEST_OUTPUT_DIR) / "pictures";
    const Palette8 palette = shownPalette(shot.dac);
    const char* rewrite = std::getenv("VELDAMOR_REWRITE_PICTURES");
    // Only a picture that differs is rewritten, so an unchanged screen leaves its file alone.
    auto failure = [&](const std::string& why) -> ::testing::AssertionResult {
        // The null check comes first, since a std::string cannot be made from a null pointer.
        // Values other than 1 leave the references alone.
        if (rewrite && std::string(rewrite) == "1") {
            write(reference, shot.width, shot.height, shot.indices, palette);
            return ::testing::AssertionSuccess() << "rewrote " << reference << ": " << why;
        }
        write(output / (name + ".png"), shot.width, shot.height, shot.indices, palette);
        return ::testing::AssertionFailure()
               << name << ": " << why << "; the shot is in " << (output / (name + ".png"))
               << " (VELDAMOR_REWRITE_PICTURES=1 makes it the picture, once looked at)";
    };
    // A missing reference goes the same way as a wrong one, so a rewriting run also creates new
    // pictures.
    if (!fs::exists(reference)) return failure("no picture " + reference.string());
    PngDecoding decoded = decodePng(readFile(reference), kScreenWidth, kScreenHeight);
    if (!decoded.image || !decoded.image->indexed) return failure("the picture is no indexed PNG");
    const PngImage& want = *decoded.image;
    // The pixel loop below uses the shot's positions in the picture's indices, so unequal sizes
    // must stop here.
    if (want.width != shot.width || want.height != shot.height) {
        return failure("the picture is " + std::to_string(want.width) + " x " +
                       std::to_string(want.height));
    }
    std::ostringstream why;
    int entriesDiffering = 0;
    for (size_t entry = 0; entry < palette.size(); ++entry) {
        const Rgb8& w = want.palette[entry];
        // An entry past the end of the PNG's palette counts as different even where its colour
        // agrees.
        if (palette[entry] == w && entry < static_cast<size_t>(want.paletteSize)) continue;
        if (entriesDiffering++ < kPixelsNamed) {
            const Rgb6& got = shot.dac[entry];
            why << " DAC " << entry << " is " << int(got.red) << "," << int(got.green) << ","
                << int(got.blue) << " (shown " << int(palette[entry].red) << ","
                << int(palette[entry].green) << "," << int(palette[entry].blue) << ", want "
                << int(w.red) << "," << int(w.green) << "," << int(w.blue) << ");";
        }
    }
    std::vector<bool> differs(shot.indices.size());
    int pixelsDiffering = 0;
    for (size_t i = 0; i < shot.indices.size(); ++i) {
        if (shot.indices[i] == want.indices[i]) continue;
        differs[i] = true;
        if (pixelsDiffering++ < kPixelsNamed) {
            // The shot lies row after row: at a width of 640, index 1285 is column 5 of row 2.
            why << " (" << i % static_cast<size_t>(shot.width) << ","
                << i / static_cast<size_t>(shot.width) << ") is " << int(shot.indices[i]) << " not "
                << int(want.indices[i]) << ";";
        }
    }
    if (entriesDiffering == 0 && pixelsDiffering == 0) return ::testing::AssertionSuccess();
    // Written on a rewriting run too. When only DAC entries differ, it has no magenta.
    writeDifference(output / (name + "-difference.png"), shot, differs);
    return failure(std::to_string(pixelsDiffering) + " pixels and " +
                   std::to_string(entriesDiffering) + " DAC entries differ:" + why.str() +
                   " the difference is in " + (output / (name + "-difference.png")).string());
}

}  // namespace vld::test
