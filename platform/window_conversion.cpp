#include "platform/window_conversion.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vld {

namespace {

// Columns compared at a time.
constexpr int kWord = 8;
// Equal columns between two stretches that differ, below which the two are written as one: a
// stretch of its own costs a widening and a copy for each repeated row, a few columns cost
// next to nothing.
constexpr int kLeastGap = 2 * kWord;

uint64_t word(const uint8_t* at) {
    uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// One bit for each word of a row's columns.
constexpr int kMostWords = kScreenWidth / kWord + 1;
using WordBits = std::array<uint64_t, (kMostWords + 63) / 64>;

// The first word from k on whose bit is `set`; `words` when there is none.
int nextWord(const WordBits& bits, bool set, int k, int words) {
    while (k < words) {
        uint64_t limb = (set ? bits[k / 64] : ~bits[k / 64]) >> (k % 64);
        if (limb) return std::min(words, k + std::countr_zero(limb));
        k = (k / 64 + 1) * 64;
    }
    return words;
}

// Calls `stretch(first, last)` for each stretch of the columns from..to where `row` differs
// from `shown`, left to right, the first and last column of each differing.
template <typename Stretch>
void forEachDifferingStretch(const uint8_t* row, const uint8_t* shown, int from, int to,
                             Stretch&& stretch) {
    // Which words differ, a bit each, and the stretches from those bits, with no branch a
    // word: whether the next word differs follows no pattern a branch predictor could learn,
    // and a wrong guess a word costs more than all the comparing.
    static_assert(kLeastGap == 2 * kWord, "a gap of one word is closed below");
    WordBits differs{};
    const int words = (to - from) / kWord + 1, whole = (to - from + 1) / kWord;
    for (int limb = 0; limb * 64 < whole; ++limb) {
        // Gathered in a register: or-ing into the array would wait on its own store each word.
        uint64_t bits = 0;
        for (int k = limb * 64; k < std::min(whole, limb * 64 + 64); ++k) {
            const int x = from + k * kWord;
            bits |= uint64_t{word(row + x) != word(shown + x)} << (k - limb * 64);
        }
        differs[limb] = bits;
    }
    if (whole < words) {
        const int x = from + whole * kWord;
        bool differ = std::memcmp(row + x, shown + x, static_cast<size_t>(to - x + 1)) != 0;
        differs[whole / 64] |= uint64_t{differ} << (whole % 64);
    }
    // A word between two that differ is written with them.
    WordBits stretches{};
    for (size_t limb = 0; limb < differs.size(); ++limb) {
        uint64_t before = differs[limb] << 1 | (limb > 0 ? differs[limb - 1] >> 63 : 0);
        uint64_t after =
            differs[limb] >> 1 | (limb + 1 < differs.size() ? differs[limb + 1] << 63 : 0);
        stretches[limb] = differs[limb] | (before & after);
    }
    for (int k = nextWord(stretches, true, 0, words); k < words;) {
        int end = nextWord(stretches, false, k, words);  // the word after the stretch
        int first = from + k * kWord, last = std::min(to, from + end * kWord - 1);
        while (row[first] == shown[first]) ++first;
        while (row[last] == shown[last]) --last;
        stretch(first, last);
        k = nextWord(stretches, true, end, words);
    }
}

// One screen row through the DAC, each pixel widened to `Scale` window pixels; a fixed scale
// lets the compiler unroll the widening.
template <int Scale>
void widenRow(const uint8_t* source, int from, int to, const std::array<uint32_t, 256>& dac,
              uint32_t* out) {
    for (int x = from; x <= to; ++x) {
        uint32_t pixel = dac[source[x]];
        for (int repeat = 0; repeat < Scale; ++repeat) *out++ = pixel;
    }
}

void widenRow(int scale, const uint8_t* source, int from, int to,
              const std::array<uint32_t, 256>& dac, uint32_t* out) {
    switch (scale) {
        case 1:
            return widenRow<1>(source, from, to, dac, out);
        case 2:
            return widenRow<2>(source, from, to, dac, out);
        case 3:
            return widenRow<3>(source, from, to, dac, out);
        case 4:
            return widenRow<4>(source, from, to, dac, out);
        default:
            for (int x = from; x <= to; ++x) out = std::fill_n(out, scale, dac[source[x]]);
    }
}

}  // namespace

WindowArea boundingBox(const WindowArea& a, const WindowArea& b) {
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
}

void convertToWindow(const Framebuffer& screen, const PixelRect& rect, bool onlyDiffering,
                     const std::array<uint32_t, 256>& dac, Framebuffer::Pixels& shown,
                     const WindowPixels& window, std::vector<WindowArea>& changed) {
    const int scale = window.scale;
    const size_t pitch = window.pitch;
    PixelRect area;  // the screen rows of the area being gathered
    auto endArea = [&] {
        if (area.empty()) return;
        changed.push_back({window.offsetX + area.x1 * scale, window.offsetY + area.y1 * scale,
                           (area.x2 - area.x1 + 1) * scale, (area.y2 - area.y1 + 1) * scale});
        area = {};
    };
    for (int y = rect.y1; y <= rect.y2; ++y) {
        const uint8_t* source = screen.row(y);
        uint8_t* shownRow = &shown[static_cast<size_t>(y) * kScreenWidth];
        uint8_t* line = window.pixels + static_cast<size_t>(window.offsetY + y * scale) * pitch;
        int rowFirst = -1, rowLast = -1;
        auto write = [&](int first, int last) {
            const auto width = static_cast<size_t>(last - first + 1);
            const size_t bytes = width * static_cast<size_t>(scale) * sizeof(uint32_t);
            uint8_t* at = line + static_cast<size_t>(window.offsetX + first * scale) * 4;
            // A stretch like the one above (the reels' and the scroller's rows repeat) is a copy
            // of the window row above, which shows it already; the window rows of the scale are
            // copies of the first.
            if (y > rect.y1 && std::memcmp(source + first, screen.row(y - 1) + first, width) == 0)
                std::memcpy(at, at - pitch, bytes);
            else
                widenRow(scale, source, first, last, dac, reinterpret_cast<uint32_t*>(at));
            for (int repeat = 1; repeat < scale; ++repeat)
                std::memcpy(at + static_cast<size_t>(repeat) * pitch, at, bytes);
            std::memcpy(shownRow + first, source + first, width);
            if (rowFirst < 0) rowFirst = first;
            rowLast = last;
        };
        if (onlyDiffering)
            forEachDifferingStretch(source, shownRow, rect.x1, rect.x2, write);
        else
            write(rect.x1, rect.x2);
        if (rowFirst < 0) {
            endArea();
        } else if (!area.empty() && area.y2 == y - 1) {
            area.include(rowFirst, y, rowLast, y);
        } else {
            endArea();
            area = {rowFirst, y, rowLast, y};
        }
    }
    endArea();
}

}  // namespace vld
