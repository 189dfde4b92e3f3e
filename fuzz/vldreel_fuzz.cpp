// vldreel's readers on the bytes alone, as its commands hand them what they read: the input
// taken as a reel data file, a ZVK reel file, a PCX picture and a PNG picture (one icon, or a
// sheet in any layout its size or its text allows). Every set they make must survive a reel
// data file as it is; what info says of each must be JSON (the name takes the input's last
// bytes, so names and descriptions meet every byte); a refusal names the file in one line, and
// anything else thrown is a fault. No command runs on files here: what the commands add to the
// readers (whole files read and written, exit statuses) does not turn on what the bytes are,
// and tests/cli/vldreel_files.sh tries it.
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/json_check.h"
#include "fuzz/reel_round_trip.h"
#include "platform/data_files.h"
#include "reeltool/file_info.h"
#include "reeltool/png_pictures.h"
#include "reeltool/tool_failure.h"
#include "reeltool/tool_files.h"
#include "reeltool/tool_inputs.h"

namespace {

using Bytes = std::span<const uint8_t>;

// The editor's colours, read once from the screen picture the build drew.
const vld::Palette8& editorPalette() {
    static const vld::Palette8 palette = [] {
        auto path = vld::findDataFile(vld::kEditorScreenFile);
        if (!path) __builtin_trap();
        return vld::screenPictureColours(vld::readInputFile(*path), path->string());
    }();
    return palette;
}

// A refusal names the file, then says why in one line.
void expectOneLine(const vld::Failure& failure, const std::string& name) {
    std::string_view line = failure.line;
    if (!line.starts_with(name + ": ") || line.size() == name.size() + 2 ||
        line.find('\n', name.size()) != std::string_view::npos)
        __builtin_trap();
}

void expectSurvives(const vld::IconSet& set) {
    if (!vld::fuzz::survivesReelFile(set)) __builtin_trap();
}

// What info prints of the bytes as that kind, to be read and as JSON.
template <typename Describe>
void expectInfo(const std::string& name, Describe describe) {
    std::ostream nowhere(nullptr);  // a stream without a buffer drops what it is given
    try {
        describe(name, vld::InfoForm::Text, nowhere);
    } catch (const vld::Failure& failure) {
        expectOneLine(failure, name);
    }
    std::ostringstream json;
    describe(name, vld::InfoForm::Json, json);
    if (!vld::fuzz::isJson(json.str())) __builtin_trap();
}

void pictureSets(Bytes bytes, const std::string& name) {
    static vld::ColourMatching matching{editorPalette(), vld::NearestColour(editorPalette())};
    constexpr vld::Dither kDithers[] = {vld::Dither::None, vld::Dither::Ordered,
                                        vld::Dither::Diffusion};
    // As import takes one sheet, one icon, or either among eleven files.
    constexpr vld::Wanted kWanted[] = {vld::Wanted::Sheet, vld::Wanted::Icon, vld::Wanted::Either};
    matching.dither = kDithers[bytes.size() % 3];
    std::ostream nowhere(nullptr);
    try {
        vld::Picture picture =
            vld::readPicture(bytes, name, kWanted[bytes.size() / 3 % 3], {}, nowhere);
        vld::IconSet set = vld::emptySet();
        for (int icon = 1; icon <= (picture.sheet ? vld::kIconCount : 1); ++icon) {
            vld::PngIcon taken = vld::pictureIcon(picture, icon, matching);
            set.icon(icon) = taken.pixels;
            if (taken.description) set.description(icon) = *taken.description;
        }
        expectSurvives(set);
    } catch (const vld::Failure& failure) {
        expectOneLine(failure, name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, size);
    std::string name(reinterpret_cast<const char*>(data) + (size > 6 ? size - 6 : 0),
                     reinterpret_cast<const char*>(data) + size);
    // Each kind as info describes it, and the set that export, convert or import would write.
    vld::ReelReading reel = vld::readReel(bytes);
    expectInfo(name + ".rdf", [&](const std::string& as, vld::InfoForm form, std::ostream& out) {
        return vld::describeReel(as, reel, form, out);
    });
    if (vld::unsoundness(reel).empty()) expectSurvives(reel.icons);
    vld::ZvkReading zvk = vld::readZvk(bytes);
    expectInfo(name + ".zvk", [&](const std::string& as, vld::InfoForm form, std::ostream& out) {
        return vld::describeZvk(as, zvk, form, out);
    });
    if (zvk.headerOk && zvk.trailerOk) expectSurvives(zvk.icons);
    vld::PcxReading pcx = vld::readPcx(bytes);
    expectInfo(name + ".pcx", [&](const std::string& as, vld::InfoForm form, std::ostream& out) {
        return vld::describePcx(as, pcx, form, editorPalette, out);
    });
    if (pcx.icon) {
        vld::IconSet set = vld::emptySet();
        set.icon(1) = *pcx.icon;
        expectSurvives(set);
    }
    pictureSets(bytes, name + ".png");
    return 0;
}
