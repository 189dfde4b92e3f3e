/*
 * Runs the reel commands, from a command line to the files written. runReelTool lets chosenCommand
 * pick a row of the reelCommands table and fill the Options, then calls that row's job, which
 * returns an exit code or throws: UsageError ends as 2, Failure as 1. A job that writes checks its
 * arguments, loads its inputs, builds the output in memory, and writes after
 * refuseOverwritingInput has compared the target with the inputs. Results go to out, which --quiet
 * silences; notes and errors go to err, which it does not. The editor's palette is read from its
 * screen picture, so that file counts as an input too.
 */
#include "reeltool/reel_tool.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <span>

#include "editor/document/reel_model.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/reel_png.h"
#include "editor/files/safe_write.h"
#include "platform/cp437.h"
#include "platform/data_files.h"
#include "reeltool/colour_error.h"
#include "reeltool/colour_match.h"
#include "reeltool/dithering.h"
#include "reeltool/file_info.h"
#include "reeltool/palette_files.h"
#include "reeltool/png_icons.h"
#include "reeltool/png_pictures.h"
#include "reeltool/sheet_data.h"
#include "reeltool/spin_gif.h"
#include "reeltool/tool_failure.h"
#include "reeltool/tool_files.h"
#include "reeltool/tool_inputs.h"

namespace vld {

namespace {

namespace fs = std::filesystem;

// The start of each job that needs an existing set: export, strip, spin, and the one-icon forms of
// import and convert, which change one icon and write the other nine back as they were read.
IconSet loadReel(const fs::path& path) {
    return soundSet(readReel(readInputFile(path)), path.string());
}

// The editor screen picture the editor takes its colours from, checked as the editor checks it
// when it starts.
fs::path paletteFile() {
    // Here a missing picture ends the job, while withPaletteFile passes over it: a caller of this
    // one cannot go on without the colours.
    auto path = findDataFile(kEditorScreenFile);
    if (!path)
        throw Failure{std::string(kEditorScreenFile) +
                      ": missing; the editor's palette comes from it"};
    return *path;
}

// The inputs of a job that may read the editor's palette: its screen picture is one of them,
// and no output may take its place.
std::vector<fs::path> withPaletteFile(std::vector<fs::path> inputs) {
    // A missing picture adds nothing and is no failure yet. A PCX picture without a palette of its
    // own is converted by number and needs no editor palette, so this check must not stop it.
    if (auto path = findDataFile(kEditorScreenFile)) inputs.push_back(*path);
    return inputs;
}

// Reads and parses the picture again at each call, so a job that needs the colours for many icons
// should keep the result, as importPngs does.
Palette8 editorPalette() {
    fs::path path = paletteFile();
    return screenPictureColours(readInputFile(path), path.string());
}

std::string lowerExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    // The cast matters: tolower is undefined for a negative value, which a plain char can hold for
    // bytes from 128 up.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// --- the commands --------------------------------------------------------------------------

int info(const Options& options, std::ostream& out, std::ostream&) {
    if (options.files.size() != 1) throw UsageError{"info takes one reel data, ZVK or PCX file"};
    const fs::path path = options.files[0];
    std::vector<uint8_t> bytes = readInputFile(path);
    InfoForm form = options.json ? InfoForm::Json : InfoForm::Text;
    // The extension alone chooses the parser: a file that is neither .zvk nor .pcx in any mix of
    // cases is read as reel data, whatever its bytes.
    std::string kind = lowerExtension(path);
    if (kind == ".zvk") return describeZvk(path.string(), readZvk(bytes), form, out);
    // editorPalette goes in uncalled, so the screen picture is read when describePcx asks for it
    // and not before. What the describing functions return is the exit code: a damaged file can be
    // described on out and still end with 1.
    if (kind == ".pcx") return describePcx(path.string(), readPcx(bytes), form, editorPalette, out);
    return describeReel(path.string(), readReel(bytes), form, out);
}

int writePalette(const Options& options, std::ostream& out, std::ostream&) {
    if (options.files.size() != 1) throw UsageError{"palette takes one file to write"};
    const fs::path target = options.files[0];
    std::optional<std::vector<uint8_t>> bytes =
        paletteFileBytes(editorPalette(), lowerExtension(target));
    // Two different failures: no value means the extension is not one of the four, a wrong command
    // line (2); an empty vector means the encoding failed (1).
    if (!bytes) throw UsageError{"palette writes a .gpl, .pal, .hex or .png file"};
    if (bytes->empty()) throw Failure{target.string() + ": cannot be encoded"};
    // The output may be a .png, as the tool's own inputs may be pictures, so the target is
    // compared with the screen picture whether or not --force is given.
    refuseOverwritingInput(target, std::array{paletteFile()});
    writeOutputFile(target, *bytes, options.force);
    out << "wrote " << target.string() << ", the " << kOfferedColours << " drawing colours\n";
    return 0;
}

int exportPngs(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.files.size() != 2) throw UsageError{"export takes a reel data file and a folder"};
    if (options.icon && (options.columns || options.padding || options.data))
        throw UsageError{"--icon writes one icon: no sheet, so no --columns, --padding or --data"};
    // A path with a folder in it differs from its own last part: "sub/a.json" against "a.json" is
    // refused, "a.json" passes.
    if (options.data && fs::path(*options.data).filename() != *options.data)
        throw UsageError{"--data takes a file name; it is written in the folder, beside the sheet"};
    const fs::path reel = options.files[0], folder = options.files[1];
    IconSet icons = loadReel(reel);
    std::string name = reel.stem().string();
    // Without --columns the ten icons lie in one row, 640 x 64 at scale 1 with no padding.
    SheetLayout layout{options.columns.value_or(kIconCount), options.padding.value_or(0)};
    std::vector<NamedFile> files =
        reelSetPngs(icons, editorPalette(), name, options.scale, options.transparent, layout);
    if (options.icon) {
        // The ten icons come first, in order, and the sheet after them, so icon 4 is files[3]. The
        // braces copy the element into a list before the vector is assigned, so it may come from
        // the same vector.
        files = {files[static_cast<size_t>(*options.icon - 1)]};
    } else {
        // One line for each icon, in order, as UTF-8. An icon with no description still gets its
        // line, so line N belongs to icon N.
        std::string list;
        for (const auto& description : icons.descriptionTexts)
            list += cp437ToUtf8(withoutPadding(description.str())) + "\n";
        files.push_back({name + ".txt", std::vector<uint8_t>(list.begin(), list.end())});
    }
    if (options.data) {
        // Takes the same layout and scale as reelSetPngs did above; with others the places it
        // gives would not fit the sheet's pixels.
        std::string json = sheetData(icons, name, name + "-sheet.png", layout, options.scale);
        files.push_back({*options.data, std::vector<uint8_t>(json.begin(), json.end())});
    }
    // All files are checked before the first is written, so one that could not be encoded (its
    // bytes are empty) or that would replace an input stops the job with the folder untouched.
    for (const NamedFile& file : files) {
        if (file.bytes.empty())
            throw Failure{(folder / file.name).string() + ": cannot be encoded"};
        refuseOverwritingInput(folder / file.name, std::array{reel, paletteFile()});
    }
    writeOutputFiles(folder, files, options.force);
    // The one byte a PNG text cannot hold: it shows as a blank, and goes out as one.
    for (int number = 1; number <= kIconCount; ++number) {
        std::string description = icons.description(number).str();
        auto zeros = std::count(description.begin(), description.end(), '\0');
        if (zeros > 0)
            err << "icon " << number << ": " << zeros << (zeros == 1 ? " byte" : " bytes")
                << " 0 of its description went out as " << (zeros == 1 ? "a space" : "spaces")
                << " (a PNG text cannot hold byte 0)\n";
    }
    // One file means --icon, and its path is told. Otherwise there are 12 files: ten icons, the
    // sheet and the text list; --data makes it 13.
    if (files.size() == 1) {
        out << "wrote " << (folder / files[0].name).string() << "\n";
    } else {
        out << "wrote " << files.size() << " files to " << folder.string() << "\n";
    }
    return 0;
}

// Says nothing when each pixel had its exact colour, so the "wrote" line then stands alone. It
// goes to out, and --quiet drops it.
void tellInexact(const ColourError& error, Dither dither, std::ostream& out) {
    if (error.inexact() == 0) return;
    // With two-digit places and distances below 10 the line takes fewer than 150 characters.
    // snprintf would cut a longer one, its line end with it, so the buffer must grow with the
    // wording.
    char figures[160];
    std::snprintf(figures, sizeof figures,
                  "colour error (OKLab distance: 0 the same, 1 black against white): largest "
                  "%.3f, at icon %d x %d y %d (0 0 is its top left corner); mean %.3f\n",
                  error.largest(), error.icon(), error.x(), error.y(), error.mean());
    out << error.inexact() << (error.inexact() == 1 ? " pixel was" : " pixels were")
        << " not matched exactly; "
        << (dither == Dither::None ? "each took the nearest of colours 0..223 by OKLab distance"
                                   : "they were dithered with colours 0..223")
        << "\n"
        << figures;
}

// Which icons a picture holds no description for: another tool (an optimiser, or
// ImageMagick's -strip) may have stripped its text chunks. Said so, never left silent.
void tellUndescribed(const fs::path& png, const std::vector<int>& icons, bool kept,
                     std::ostream& err) {
    if (icons.empty()) return;
    std::string which;
    if (icons.size() == static_cast<size_t>(kIconCount)) {
        which = "the ten icons";
    } else {
        which = icons.size() == 1 ? "icon" : "icons";
        // Builds a spoken list: {2} gives "icon 2", {2, 5} gives "icons 2 and 5", {2, 5, 9} gives
        // "icons 2, 5 and 9".
        for (size_t at = 0; at < icons.size(); ++at)
            which += (at == 0                  ? " "
                      : at + 1 == icons.size() ? " and "
                                               : ", ") +
                     std::to_string(icons[at]);
    }
    // kept is true when the icon went into a set loaded from a file, whose old text stays, and
    // false for a new set, where there was no text to keep.
    err << png.string() << ": no description in it for " << which
        << " (another tool may have stripped its text); "
        << (kept ? "the description is kept" : "left empty") << "\n";
}

int importPngs(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.files.size() < 2) throw UsageError{"import takes a reel data file and PNGs"};
    const fs::path reel = options.files[0];
    // The first file is the reel data file to write; the rest are pictures, and among ten icon
    // PNGs the order given here settles the icon numbers.
    std::vector<fs::path> pngs(options.files.begin() + 1, options.files.end());
    Palette8 palette = editorPalette();
    // One matching serves the whole import, so the nearest-colour search is set up once and not
    // for each icon.
    ColourMatching matching{palette, NearestColour(palette), options.dither};
    // Gathers over all the icons taken, so the worst pixel told at the end is that of the whole
    // import, with its icon number.
    ColourError error;
    LayoutAsked asked{options.columns, options.padding};
    // Icon `number` from its place in the picture; false when the picture had no
    // description for it.
    auto take = [&](IconSet& set, int number, const Picture& picture) {
        PngIcon icon = pictureIcon(picture, number, matching);
        set.icon(number) = icon.pixels;
        // Without a description in the picture the set's own text is left alone: the old one when
        // a file was loaded, an empty one in a new set.
        if (icon.description) set.description(number) = *icon.description;
        error.add(icon.error, number);
        if (icon.unmapped > 0)
            err << "icon " << number << ": " << icon.unmapped
                << (icon.unmapped == 1 ? " character" : " characters")
                << " of its description the editor cannot show became \"?\"\n";
        return icon.description.has_value();
    };
    if (options.icon) {
        if (pngs.size() != 1) throw UsageError{"--icon takes one PNG"};
        IconSet set = loadReel(reel);
        // The reel file itself is not among the inputs refused here, though it has been read:
        // changing it in place is what this form does.
        refuseOverwritingInput(reel, withPaletteFile(pngs));
        if (!take(set, *options.icon, readPicture(pngs[0], Wanted::Icon, asked, err)))
            tellUndescribed(pngs[0], {*options.icon}, true, err);
        // Replaces the file without --force, since the set just loaded from it goes back with one
        // icon changed.
        writeOutputFile(reel, encodeReelDataFile(set), true);
        out << "wrote " << reel.string() << ", icon " << *options.icon << " from "
            << pngs[0].string() << "\n";
    } else {
        size_t count = pngs.size(), ten = static_cast<size_t>(kIconCount);
        if (count != 1 && count != ten && count != ten + 1)
            throw UsageError{"import takes ten icon PNGs or one sheet, or both"};
        refuseOverwritingInput(reel, withPaletteFile(pngs));
        // Every picture is read before any icon is taken, so a bad one among ten ends the import
        // with nothing written.
        std::vector<Picture> pictures;
        for (const fs::path& png : pngs) {
            // The number of PNGs settles what each must be. With eleven, the sheet may stand
            // anywhere in the list, so both kinds are let in and the sheet is looked for
            // afterwards.
            Wanted wanted = count == 1     ? Wanted::Sheet
                            : count == ten ? Wanted::Icon
                                           : Wanted::Either;
            pictures.push_back(readPicture(png, wanted, asked, err));
        }
        if (count == ten + 1) {
            // As a shell lists NAME-*.png: the ten icons and the sheet. The icons are used.
            auto isSheet = [](const Picture& picture) { return picture.sheet.has_value(); };
            auto sheet = std::find_if(pictures.begin(), pictures.end(), isSheet);
            if (sheet == pictures.end() ||
                std::count_if(pictures.begin(), pictures.end(), isSheet) != 1)
                throw UsageError{"import takes ten icon PNGs and one sheet, not other pictures"};
            // Taken before the erase, which makes the iterator invalid. The same place goes from
            // both vectors, so that pngs[i] still names the file of pictures[i] in the notes
            // below.
            size_t at = static_cast<size_t>(sheet - pictures.begin());
            err << pngs[at].string() << ": left aside; the ten icons are used\n";
            pictures.erase(sheet);
            pngs.erase(pngs.begin() + static_cast<long>(at));
        }
        IconSet set = emptySet();
        std::vector<int> undescribed;
        for (int icon = 1; icon <= kIconCount; ++icon) {
            // A sheet is picture 0 for all ten icons; with separate PNGs icon 4 comes from
            // pictures[3].
            size_t from = pictures.size() == 1 ? 0 : static_cast<size_t>(icon - 1);
            if (!take(set, icon, pictures[from])) {
                // A sheet's undescribed icons are collected into one line after the loop; separate
                // PNGs get a line each, as each has its own file name.
                if (pictures.size() == 1) {
                    undescribed.push_back(icon);
                } else {
                    tellUndescribed(pngs[from], {icon}, false, err);
                }
            }
        }
        if (pictures.size() == 1) tellUndescribed(pngs[0], undescribed, false, err);
        // This replaces a whole set, and an existing file is given up only when --force was given.
        writeOutputFile(reel, encodeReelDataFile(set), options.force);
        out << "wrote " << reel.string() << ", the ten icons from "
            << (pictures.size() == 1 ? pngs[0].string() : "ten PNGs") << "\n";
    }
    tellInexact(error, options.dither, out);
    return 0;
}

ZvkReading loadZvk(const fs::path& path) {
    ZvkReading zvk = readZvk(readInputFile(path));
    // Only the header is judged here; the closing mark is left to the caller, and convert refuses
    // the file without it.
    if (!zvk.headerOk) throw Failure{path.string() + ": not a ZVK reel file"};
    return zvk;
}

// The editor takes a PCX picture's numbers as they are, whatever its own palette says; where
// the two palettes differ this is told, and --remap takes each pixel by its colour instead.
// The background stays the background either way.
void matchPcxColours(PixelGrid& icon, const fs::path& path, const std::optional<Palette8>& own,
                     bool remap, std::ostream& err) {
    // Without a palette in the file there is nothing to compare, so the numbers stand as they are;
    // --remap cannot be done at all and fails.
    if (!own) {
        if (remap) throw Failure{path.string() + ": has no palette of its own to remap through"};
        return;
    }
    Palette8 editor = editorPalette();
    std::set<uint8_t> differing = differingColours(icon, *own, editor);
    if (remap) {
        NearestColour nearest(editor);
        // Each pixel goes from its number to its colour in the picture's palette, then to the
        // nearest editor number. The background is passed over because its number carries the
        // meaning: its colour could lie nearest to some other number.
        for (uint8_t& pixel : icon.bytes()) {
            if (pixel != kBackgroundColour) pixel = nearest.nearest((*own)[pixel]);
        }
    } else if (!differing.empty()) {
        err << path.string() << ": its own palette differs from the editor's in "
            << differing.size() << (differing.size() == 1 ? " colour" : " colours")
            << " it uses; they were taken by number (--remap takes them by colour)\n";
    }
}

int convert(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.files.size() != 2) throw UsageError{"convert takes a file and a reel data file"};
    const fs::path from = options.files[0], reel = options.files[1];
    std::string kind = lowerExtension(from);
    if (kind == ".zvk") {
        if (options.icon) throw UsageError{"a ZVK file makes a whole set: no --icon"};
        if (options.remap) throw UsageError{"--remap takes a PCX picture's own palette"};
        ZvkReading zvk = loadZvk(from);
        // A file cut short would become a set of whatever its missing bytes read as.
        if (!zvk.trailerOk)
            throw Failure{from.string() + ": damaged (cut short, or its closing mark is wrong)"};
        // A ZVK set is converted without the editor's palette, so the source is the one input to
        // protect.
        refuseOverwritingInput(reel, std::array{from});
        writeOutputFile(reel, encodeReelDataFile(zvk.icons), options.force);
        out << "wrote " << reel.string() << ", the ten icons of " << from.string() << "\n";
        return 0;
    }
    if (kind == ".pcx") {
        if (!options.icon)
            throw UsageError{"a PCX picture makes one icon: say which with --icon N"};
        refuseOverwritingInput(reel, withPaletteFile({from}));
        std::error_code error;
        // Asks about the name itself and does not follow a link: one that leads nowhere still
        // counts as there, so loadReel is tried on it instead of an empty set taking its place.
        IconSet set = fs::exists(fs::symlink_status(reel, error)) ? loadReel(reel) : emptySet();
        PcxReading pcx = readPcx(readInputFile(from));
        if (!pcx.icon) throw Failure{from.string() + ": " + pcx.problem};
        // A copy, since matchPcxColours may change its pixels in place.
        PixelGrid icon = *pcx.icon;
        matchPcxColours(icon, from, pcx.ownPalette, options.remap, err);
        // Only the pixels are set: the icon's description stays as loaded, or empty in a new set.
        set.icon(*options.icon) = icon;
        writeOutputFile(reel, encodeReelDataFile(set), true);
        out << "wrote " << reel.string() << ", icon " << *options.icon << " from " << from.string()
            << "\n";
        return 0;
    }
    throw UsageError{"convert takes a .zvk or a .pcx file"};
}

std::string stopsText(const ReelStops& stops) {
    return std::to_string(stops[0]) + "," + std::to_string(stops[1]) + "," +
           std::to_string(stops[2]);
}

int strip(const Options& options, std::ostream& out, std::ostream&) {
    if (options.files.size() != 2) throw UsageError{"strip takes a reel data file and a PNG"};
    const fs::path reel = options.files[0], png = options.files[1];
    IconSet icons = loadReel(reel);
    refuseOverwritingInput(png, std::array{reel, paletteFile()});
    const SheetLayout column{1, 0};  // the ten stacked, as the reels carry them
    auto bytes = sheetPng(icons, editorPalette(), options.scale, column);
    if (!bytes) throw Failure{png.string() + ": cannot be encoded"};
    writeOutputFile(png, *bytes, options.force);
    // The layout measures at scale 1, here 64 x 640, so scale 3 tells 192 x 1920.
    out << "wrote " << png.string() << ", " << column.width() * options.scale << " x "
        << column.height() * options.scale << "\n";
    return 0;
}

int spin(const Options& options, std::ostream& out, std::ostream&) {
    if (options.files.size() != 2) throw UsageError{"spin takes a reel data file and a GIF"};
    if (options.stops && options.seed) throw UsageError{"--stops and --seed: one or the other"};
    const fs::path reel = options.files[0], gif = options.files[1];
    IconSet icons = loadReel(reel);
    refuseOverwritingInput(gif, std::array{reel, paletteFile()});
    std::string chosen;
    ReelStops stops{};
    if (options.stops) {
        stops = *options.stops;
    } else {
        // The seed is kept as a number even when random_device supplies it, so that the closing
        // line can name it: the same seed starts mt19937 on the same sequence, and the reels stop
        // alike.
        uint32_t seed = options.seed ? *options.seed : std::random_device{}();
        std::mt19937 random(seed);
        stops = randomStops(random);
        chosen = " (--seed " + std::to_string(seed) + " stops them there again)";
    }
    SpinPlan plan = planSpin(stops);
    auto bytes =
        encodeSpinGif(icons, plan, editorPalette(), options.scale, options.fps, options.loop);
    if (!bytes) throw Failure{gif.string() + ": cannot be encoded"};
    writeOutputFile(gif, *bytes, options.force);
    char seconds[16];
    // Milliseconds to seconds with two decimals: 4250 is told as 4.25.
    std::snprintf(seconds, sizeof seconds, "%.2f", plan.duration_ms / 1000);
    out << "wrote " << gif.string() << ", a spin of " << seconds << " s to " << stopsText(stops)
        << chosen << "\n";
    return 0;
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference chosenCommand returns
// stays good while the job runs. An option left out of a row is refused for that command. The
// tests compare the forms here with the man page, in order, so both must change together.
const std::vector<ReelCommand>& reelCommands() {
    static const std::vector<ReelCommand> commands = {
        {"info",
         {"--json"},
         {{"info REEL.rdf [--json]", "check a reel file: size, icons, colours"},
          {"info IN.zvk|IN.pcx [--json]", "what a ZVK reel file or a PCX picture holds"}},
         info},
        {"export",
         {"--icon", "--scale", "--transparent", "--columns", "--padding", "--data", "--force",
          "--quiet"},
         {{"export REEL.rdf DIR [--scale N] [--transparent] [--columns N] [--padding P] "
           "[--data FILE.json] [--force] [--quiet]",
           "NAME-01..10.png, NAME-sheet.png, NAME.txt"},
          {"export REEL.rdf DIR --icon N [--scale N] [--transparent] [--force] [--quiet]",
           "NAME-0N.png alone"}},
         exportPngs},
        {"import",
         {"--icon", "--dither", "--columns", "--padding", "--force", "--quiet"},
         {{"import REEL.rdf PNG... [--dither none|ordered|diffusion] [--columns N] [--padding P] "
           "[--force] [--quiet]",
           "ten icon PNGs or one sheet (or both: the icons)"},
          {"import REEL.rdf --icon N PNG [--dither none|ordered|diffusion] [--quiet]",
           "icon N of an existing reel file, changed in place"}},
         importPngs},
        {"convert",
         {"--icon", "--remap", "--force", "--quiet"},
         {{"convert IN.zvk OUT.rdf [--force] [--quiet]", "a ZVK reel file as a reel data file"},
          {"convert IN.pcx OUT.rdf --icon N [--remap] [--quiet]",
           "a 64 x 64 PCX picture into icon N, in place"}},
         convert},
        {"palette",
         {"--force", "--quiet"},
         {{"palette OUT.gpl|OUT.pal|OUT.hex|OUT.png [--force] [--quiet]",
           "the 224 drawing colours for other tools"}},
         writePalette},
        {"strip",
         {"--scale", "--force", "--quiet"},
         {{"strip REEL.rdf OUT.png [--scale N] [--force] [--quiet]",
           "the ten icons stacked as one PNG"}},
         strip},
        {"spin",
         {"--stops", "--seed", "--scale", "--fps", "--loop", "--force", "--quiet"},
         {{"spin REEL.rdf OUT.gif [--stops A,B,C | --seed N] [--scale N] [--fps N] [--loop] "
           "[--force] [--quiet]",
           "the three reels spinning, an animated GIF"}},
         spin},
    };
    return commands;
}

int runReelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    try {
        Options options;
        // Inside the try because a wrong command line is reported by throwing UsageError.
        const ReelCommand& command = chosenCommand(reelCommands(), arguments, options);
        std::ostream nowhere(nullptr);  // a stream without a buffer drops what it is given
        return command.run(options, options.quiet ? nowhere : out, err);
    } catch (const UsageError& usage) {
        err << "vldreel: " << usage.line << "\n" << usageText(reelCommands());
        return 2;
    } catch (const Failure& failure) {
        // The line names its file already, so it gets no "vldreel: " in front, and no usage
        // follows: the command line was in order.
        err << failure.line << "\n";
        return 1;
    }
}

}  // namespace vld
