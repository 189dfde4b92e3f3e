// How long the editor's heavier procedures take, on the scripted machine:
//   build/veldamor_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/core/editor.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/reel_model.h"
#include "editor/document/reel_preview.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/reel_png.h"
#include "editor/files/safe_write.h"
#include "editor/files/text_reader.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"
#include "editor/screen/screen_picture.h"
#include "editor/shell/editor_screen.h"
#include "editor/tools/flood_fill.h"
#include "platform/data_files.h"
#include "platform/scripted_machine.h"
#include "platform/window_conversion.h"
#include "reeltool/png_icons.h"
#include "reeltool/spin_gif.h"
#include "scroller/emulated_vga.h"
#include "scroller/mode_x.h"

namespace vld {
namespace {

// An editor with its editor screen built, as a user sees it after START.
struct OpenEditor {
    // Declared before the editor, which is constructed from it.
    ScriptedMachine machine;
    Editor ed{machine};
    OpenEditor() {
        // Graphics are opened first, and the screen is built last, once the icon set, the pointer
        // and the mouse position are in place. Benchmarks that use this struct therefore start
        // from a finished screen, with the set-up outside their timed loops.
        ed.gfx.openGraphics();
        resetIconSet(ed);
        ed.pointer.shape = ed.arrowShape;
        setUpPointer(ed);
        machine.moveTo(300, 300);
        buildEditorScreen(ed);
    }
};

void BM_RedrawBoardOfAFullyDifferentIcon(benchmark::State& state) {
    OpenEditor editor;
    Editor& ed = editor.ed;
    uint8_t colour = 40;
    for (auto _ : state) {
        ed.icons.icon(1).fill(colour);
        // Switching between 40 and 90 makes each pass draw an icon that differs in every pixel
        // from the last one; with a fixed colour, later passes would redraw what the board already
        // shows.
        colour = colour == 40 ? 90 : 40;
        redrawBoard(ed);
    }
}
BENCHMARK(BM_RedrawBoardOfAFullyDifferentIcon)->Unit(benchmark::kMillisecond);

void BM_FloodFillOfTheWholeIcon(benchmark::State& state) {
    OpenEditor editor;
    Editor& ed = editor.ed;
    // The mouse is placed and polled once before the loop, so a timed pass consists of the colour
    // change, the click and the fill.
    editor.machine.moveTo(200, 200);
    pollMouse(ed);
    int16_t colours[] = {40, 90};
    int turn = 0;
    for (auto _ : state) {
        // The colours alternate 40, 90, 40 and so on, because a region that already has the fill
        // colour would leave nothing to fill.
        ed.state.leftColour = colours[turn++ % 2];
        editor.machine.press(kLeftButton).release();
        fillRegion(ed);
    }
}
BENCHMARK(BM_FloodFillOfTheWholeIcon)->Unit(benchmark::kMillisecond);

void BM_DrawScreenPicture(benchmark::State& state, std::string_view name) {
    ScriptedMachine machine;
    Editor ed(machine);
    ed.gfx.openGraphics();
    for (auto _ : state) {
        // Opening and closing are inside the loop, so the time covers the whole way from the named
        // file to the screen and not the drawing alone.
        openScreenPicture(ed, name);
        drawScreenPicture(ed);
        closeScreenPicture(ed);
    }
}
// The word after the function becomes part of the benchmark's name, as in
// BM_DrawScreenPicture/title, and what follows it is passed on as the name argument.
BENCHMARK_CAPTURE(BM_DrawScreenPicture, title, kTitleScreenFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScreenPicture, editor, kEditorScreenFile)->Unit(benchmark::kMillisecond);

// Shared by the save and load benchmarks. The load benchmark writes the file itself first, so it
// can also run alone under a filter.
const std::filesystem::path kBenchFile =
    std::filesystem::temp_directory_path() / "veldamor-bench.rdf";

void BM_SaveReelFile(benchmark::State& state) {
    IconSet icons;
    // Fills each icon with its own number as the colour, so the ten icons differ from each other.
    for (int icon = 1; icon <= kIconCount; ++icon)
        icons.icon(icon).fill(static_cast<uint8_t>(icon));
    for (auto _ : state)
        benchmark::DoNotOptimize(replaceFile(kBenchFile, encodeReelDataFile(icons)));
}
BENCHMARK(BM_SaveReelFile)->Unit(benchmark::kMillisecond);

void BM_LoadReelFile(benchmark::State& state) {
    IconSet icons;
    replaceFile(kBenchFile, encodeReelDataFile(icons));
    for (auto _ : state) {
        // A new reader for each pass, so opening the file counts towards the time as well.
        TextReader file;
        file.open(kBenchFile);
        bool trailerOk = false;
        benchmark::DoNotOptimize(readReelDataFile(file, icons, trailerOk));
    }
}
BENCHMARK(BM_LoadReelFile)->Unit(benchmark::kMillisecond);

void BM_ScrollerFrame(benchmark::State& state) {
    ScriptedMachine machine;
    EmulatedVga vga(machine, VgaCard{});
    ModeXState mode;
    setModeX(vga, mode, 328, 200, 200);
    // The left column of the view. For a view 320 wide, a pass writes columns p + 320 to p + 322,
    // just beyond its right edge; they come into sight in the next pass, when p has grown by 3.
    int p = 0;
    for (auto _ : state) {
        // One step of the scroll: three new columns, the pan, and the picture it shows.
        for (int k = 0; k < 3; ++k) {
            for (int y = 0; y < 200; ++y)
                putPixelX(vga, mode, p + k + 320, y, static_cast<uint8_t>(y));
        }
        panTo(vga, mode, p, 0);
        benchmark::DoNotOptimize(vga.visibleFrame());
        p += 3;
    }
}
BENCHMARK(BM_ScrollerFrame)->Unit(benchmark::kMillisecond);

void BM_PulseStep(benchmark::State& state) {
    // The marker on a board cell, as a shape waits for its second point.
    OpenEditor editor;
    Editor& ed = editor.ed;
    // Painted once, before the timing starts; the loop then pulses this same marker again and
    // again.
    paintBoardCell(ed, 20, 20, kMarkerColour);
    for (auto _ : state) {
        pulseMarker(ed);
        benchmark::DoNotOptimize(editor.machine.lastShown);
    }
}
BENCHMARK(BM_PulseStep)->Unit(benchmark::kMillisecond);

// The shipped sample set, for the PNG benchmarks.
IconSet sampleSet() {
    TextReader file;
    IconSet icons;
    bool trailerOk = false;
    // If the sample file is not found or does not open, the && skips the reading and the set is
    // returned as IconSet constructs it. The benchmarks still run then, but their times belong to
    // other pictures and do not compare with those for the sample set.
    if (auto path = findDataFile("samples/fruits.rdf"))
        file.open(*path) && readReelDataFile(file, icons, trailerOk);
    return icons;
}

void BM_ExportSetAsPngs(benchmark::State& state) {
    IconSet icons = sampleSet();
    Palette8 palette = shownColours(DacTable{});
    for (auto _ : state) benchmark::DoNotOptimize(reelSetPngs(icons, palette, "fruits", 1));
}
BENCHMARK(BM_ExportSetAsPngs)->Unit(benchmark::kMillisecond);

void BM_ImportSetFromPngs(benchmark::State& state) {
    Palette8 palette = shownColours(DacTable{});
    // The PNG files are made in memory before the loop, so only the way back from PNG to icons is
    // timed.
    std::vector<NamedFile> files = reelSetPngs(sampleSet(), palette, "fruits", 1);
    for (auto _ : state) {
        // Built anew in each pass, so preparing the nearest-colour search is part of the measured
        // import.
        ColourMatching matching{palette, NearestColour(palette)};
        IconSet icons;
        for (int icon = 1; icon <= kIconCount; ++icon) {
            // Icons count from 1 and the files from 0: icon 1 is read from files[0].
            PngDecoding decoded = decodePng(files[static_cast<size_t>(icon - 1)].bytes, 64, 64);
            icons.icon(icon) = iconFromPng(*decoded.image, 0, 0, matching, "Description").pixels;
        }
        benchmark::DoNotOptimize(icons);
    }
}
BENCHMARK(BM_ImportSetFromPngs)->Unit(benchmark::kMillisecond);

// A sheet of soft gradients, a colour of its own at every pixel, dithered each way
// (0 none, 1 ordered, 2 diffusion).
void BM_ImportGradientSheet(benchmark::State& state) {
    Palette8 palette = shownColours(DacTable{});
    PngImage sheet;
    sheet.width = kSheetWidth;
    sheet.height = kIconSize;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // Red rises from 0 to 255 across the sheet, green from 0 to 252 down its 64 rows, and
            // blue falls by one every four pixels, from 255 to 96 if the sheet is 640 wide. The
            // last byte makes the pixel opaque.
            sheet.rgba.insert(sheet.rgba.end(), {static_cast<uint8_t>(x * 255 / (sheet.width - 1)),
                                                 static_cast<uint8_t>(y * 4),
                                                 static_cast<uint8_t>(255 - x / 4), 255});
        }
    }
    // The benchmark's argument is cast straight to the enum, so the values registered below have
    // to stay in step with the numbering of Dither.
    auto dither = static_cast<Dither>(state.range(0));
    for (auto _ : state) {
        ColourMatching matching{palette, NearestColour(palette), dither};
        // The icons lie side by side on the sheet, so icon 3, counted from 0, starts at x = 192.
        for (int icon = 0; icon < kIconCount; ++icon)
            benchmark::DoNotOptimize(iconFromPng(sheet, icon * kIconSize, 0, matching, "").pixels);
    }
}
BENCHMARK(BM_ImportGradientSheet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One frame of the reels in full motion, at the scale given (the editor shows them at 2).
void BM_ReelFrame(benchmark::State& state) {
    // The strip and the plan are prepared once; the loop times the drawing of a single view at one
    // fixed moment of the spin.
    IndexedPicture strip = reelStrip(sampleSet(), 1);
    SpinPlan plan = planSpin({3, 7, 10});
    IndexedPicture view;
    for (auto _ : state) {
        drawReelView(strip, plan, 700, static_cast<int>(state.range(0)), view);
        benchmark::DoNotOptimize(view.pixels.data());
    }
}
BENCHMARK(BM_ReelFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// Two frames of the reels in full motion, one after the other, brought to a window at the
// scale given as the window takes them: only what differs from the frame before.
void BM_ReelFrameToWindow(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    IndexedPicture strip = reelStrip(sampleSet(), 1);
    SpinPlan plan = planSpin({3, 7, 10});
    std::array<Framebuffer, 2> screens;
    // Takes the views at 700 and about 716.7 milliseconds, one sixtieth of a second apart, and
    // copies each row by row to its place in a full screen.
    for (int k = 0; k < 2; ++k) {
        IndexedPicture view;
        drawReelView(strip, plan, 700 + k * 1000.0 / 60, kReelPreviewScale, view);
        for (int y = 0; y < view.height; ++y) {
            std::copy_n(view.pixels.begin() + static_cast<std::ptrdiff_t>(y) * view.width,
                        view.width, screens[k].row(kReelPreviewArea.y1 + y) + kReelPreviewArea.x1);
        }
    }
    std::array<uint32_t, 256> dac{};
    // Multiples of one number give each of the 256 entries a value of its own, so different colour
    // numbers stay different in the window.
    for (int entry = 0; entry < 256; ++entry) dac[entry] = static_cast<uint32_t>(entry * 0x010203);
    std::vector<uint32_t> window(static_cast<size_t>(kScreenWidth * scale) * kScreenHeight * scale);
    // The row length is in bytes at 4 per pixel: at scale 2, a screen 640 wide needs 640 * 2 * 4 =
    // 5120.
    const WindowPixels target{reinterpret_cast<uint8_t*>(window.data()),
                              static_cast<size_t>(kScreenWidth * scale) * 4, scale};
    // Starts as the second frame, so that the very first conversion, of the first frame, already
    // has differences to find.
    Framebuffer::Pixels shown = screens[1].pixels;
    std::vector<WindowArea> changed;
    const PixelRect area{kReelPreviewArea.x1, kReelPreviewArea.y1, kReelPreviewArea.x2,
                         kReelPreviewArea.y2};
    // A pass converts both frames, so the reported time is for two frames and not for one.
    for (auto _ : state) {
        for (const Framebuffer& screen : screens) {
            // Emptied before each conversion, or the list would go on growing with areas of
            // earlier frames.
            changed.clear();
            convertToWindow(screen, area, true, dac, shown, target, changed);
        }
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(BM_ReelFrameToWindow)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// A whole spin as a GIF at 50 frames a second, at the scale given; its size as a counter.
void BM_SpinGif(benchmark::State& state) {
    IconSet icons = sampleSet();
    SpinPlan plan = planSpin({5, 5, 5});
    Palette8 palette = shownColours(DacTable{});
    size_t size = 0;
    for (auto _ : state) {
        auto gif = encodeSpinGif(icons, plan, palette, static_cast<int>(state.range(0)), 50, true);
        // An encoding that yields no GIF is counted as size 0.
        size = gif ? gif->size() : 0;
        benchmark::DoNotOptimize(gif);
    }
    // Set once after the loop from the last pass, so the counter shows the size of one GIF and not
    // a sum over the passes.
    state.counters["gif_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SpinGif)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vld

// Supplies main(), which reads the benchmark options from the command line and runs the benchmarks
// registered above.
BENCHMARK_MAIN();
