/*
 * Reads a PNG as one icon or as a sheet of ten, at its first size or enlarged by a whole factor.
 * readPicture learns the size from the header, turns away sizes that cannot fit, and only then
 * decodes the pixels. A sheet's layout comes from the command line, from the sheet's own text, or
 * from trying column counts against the size. The picture is then shrunk, so that pictureIcon can
 * cut out icons at the layout's unscaled positions.
 */
#include "reeltool/png_pictures.h"

#include <algorithm>
#include <cstdint>

#include "editor/files/reel_png.h"
#include "reeltool/png_icons.h"
#include "reeltool/tool_failure.h"
#include "reeltool/tool_files.h"

namespace vld {

namespace {

// The largest picture any layout makes at the largest scale, by side and by area.
constexpr int kLargestSide =
    kLargestExportScale * (kIconCount * kIconSize + (kIconCount - 1) * kLargestPadding);
// A limit on the sides alone would admit a square as wide as the longest row, so the area is
// bounded too. The scale counts twice because it stretches both sides.
constexpr int64_t largestArea() {
    int64_t largest = 0;
    for (int columns = 1; columns <= kIconCount; ++columns) {
        SheetLayout layout{columns, kLargestPadding};
        largest = std::max(largest, int64_t{layout.width()} * layout.height());
    }
    return largest * kLargestExportScale * kLargestExportScale;
}

std::optional<SheetLayout> layoutWritten(const PngImage& image) {
    for (const PngText& text : image.texts) {
        // The first layout text decides; later ones are not looked at.
        if (text.keyword == kLayoutKeyword) return layoutFromText(text.text);
    }
    return std::nullopt;
}

struct Fitted {
    SheetLayout layout;
    int factor = 1;
};

// The layout of that size (a whole multiple of it, up to the largest scale), among those the
// command line and the sheet's own text allow.
std::optional<Fitted> fit(int width, int height, const LayoutAsked& asked,
                          const std::optional<SheetLayout>& written) {
    // What the command line asks for comes before what the sheet says, and without either there is
    // no padding.
    int padding = asked.padding.value_or(written ? written->padding : 0);
    std::optional<int> columns = asked.columns;
    if (!columns && written) columns = written->columns;
    // With the columns known the loop runs once, otherwise it tries 1 to 10 and the first fit
    // wins. For 1280 x 128 without padding, one column would need factor 20, which is too large;
    // ten columns make 640 x 64 and fit with factor 2.
    for (int c = columns.value_or(1); c <= columns.value_or(kIconCount); ++c) {
        SheetLayout layout{c, padding};
        int factor = width / layout.width();
        // The division drops any remainder, so both sides are multiplied back to make sure that
        // the factor is exact. A picture narrower than the layout gives 0 and is refused.
        if (factor >= 1 && factor <= kLargestExportScale && width == factor * layout.width() &&
            height == factor * layout.height())
            return Fitted{layout, factor};
    }
    return std::nullopt;
}

std::string sizeOf(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Why a picture of that size is not what was wanted.
std::string misfit(int width, int height, Wanted wanted, const LayoutAsked& asked,
                   const std::optional<SheetLayout>& written) {
    std::string sheet =
        "a sheet of the ten in 1 to 10 columns (640 x 64 in one row, 64 x 640 "
        "in one column)";
    if (asked.columns || written) {
        // The values are chosen in the same order as in fit, so the message names the size that
        // was tried.
        SheetLayout layout{asked.columns.value_or(written ? written->columns : kIconCount),
                           asked.padding.value_or(written ? written->padding : 0)};
        sheet = "a sheet of " + std::to_string(layout.columns) +
                (layout.columns == 1 ? " column" : " columns") +
                (layout.padding > 0 ? " padded by " + std::to_string(layout.padding) : "") +
                " must be " + sizeOf(layout.width(), layout.height());
    }
    std::string rule = wanted == Wanted::Icon    ? "an icon must be 64 x 64"
                       : wanted == Wanted::Sheet ? sheet
                                                 : "an icon must be 64 x 64 and " + sheet;
    return sizeOf(width, height) + ", " + rule + " (or a whole multiple, up to 16 times)";
}

}  // namespace

Picture readPicture(std::span<const uint8_t> bytes, const std::string& name, Wanted wanted,
                    const LayoutAsked& asked, std::ostream& err) {
    PngDecoding header = decodePng(bytes, 0, 0);  // its size only
    // With a limit of 0 x 0, "too large" is the expected answer and comes with the size; any other
    // error means that the header could not be read.
    if (header.error != "too large") throw Failure{name + ": " + header.error};
    int width = header.width, height = header.height;
    bool icon =
        width == height && height % kIconSize == 0 && height / kIconSize <= kLargestExportScale;
    bool possible =
        width <= kLargestSide && height <= kLargestSide && int64_t{width} * height <= largestArea();
    // The sheet's own layout text is known only after decoding, so these two messages go without
    // it.
    if (wanted == Wanted::Icon && !icon)
        throw Failure{name + ": " + misfit(width, height, wanted, asked, std::nullopt)};
    if (!icon && !possible)
        throw Failure{name + ": " + misfit(width, height, wanted, asked, std::nullopt)};
    PngDecoding decoded = decodePng(bytes, width, height);
    if (!decoded.image) throw Failure{name + ": " + decoded.error};
    Picture picture{std::move(*decoded.image), std::nullopt};
    int factor = height / kIconSize;
    // Where either kind will do, a square of icon size is taken as an icon and its sheet stays
    // unset. A 192 x 192 picture then has factor 3.
    if (wanted == Wanted::Sheet || !icon) {
        std::optional<SheetLayout> written = layoutWritten(picture.image);
        std::optional<Fitted> fitted = fit(width, height, asked, written);
        if (!fitted) throw Failure{name + ": " + misfit(width, height, wanted, asked, written)};
        picture.sheet = fitted->layout;
        factor = fitted->factor;
    }
    if (int mixed = shrinkBlocks(picture.image, factor); mixed > 0) {
        // Mixed blocks are reported but do not stop the reading.
        err << name << ": " << mixed << (mixed == 1 ? " block" : " blocks") << " of " << factor
            << " x " << factor << " pixels not of one colour; each took its top-left pixel\n";
    }
    return picture;
}

Picture readPicture(const std::filesystem::path& path, Wanted wanted, const LayoutAsked& asked,
                    std::ostream& err) {
    return readPicture(readInputFile(path), path.string(), wanted, asked, err);
}

PngIcon pictureIcon(const Picture& picture, int number, ColourMatching& matching) {
    // Without a sheet the number plays no part: the icon starts at the top left corner and its
    // description has the plain keyword.
    const SheetLayout* sheet = picture.sheet ? &*picture.sheet : nullptr;
    return iconFromPng(picture.image, sheet ? sheet->left(number) : 0,
                       sheet ? sheet->top(number) : 0, matching,
                       sheet ? sheetDescriptionKeyword(number) : kDescriptionKeyword);
}

}  // namespace vld
