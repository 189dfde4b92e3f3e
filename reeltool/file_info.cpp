/*
 * Reports on a file that has already been read, as text lines or as one JSON object, and turns its
 * state into an exit status. Each describe function first works out what is wrong, then takes the
 * JSON or the text path. The two icon kinds share the helpers that list icons and judge the
 * closing mark, and the JSON of all three kinds starts with the same head. In JSON a bad file is
 * still described in full form, with its problem as a member, so a script gets an object to parse.
 */
#include "reeltool/file_info.h"

#include <optional>

#include "editor/core/icon_set.h"
#include "editor/files/reel_data_file.h"
#include "platform/cp437.h"
#include "reeltool/json_text.h"
#include "reeltool/tool_failure.h"
#include "reeltool/tool_inputs.h"

namespace vld {

namespace {

// The colours used by each icon, and its description as it reads in UTF-8.
struct IconSummary {
    size_t colours = 0;
    std::string description;
};

// Icons are numbered from 1, while the description texts are indexed from 0. The padding is taken
// off before the text is converted to UTF-8.
IconSummary summaryOf(const IconSet& icons, int icon) {
    return {colourCount(icons.icon(icon)),
            cp437ToUtf8(withoutPadding(icons.descriptionTexts[icon - 1].str()))};
}

void iconLines(const IconSet& icons, std::ostream& out) {
    for (int icon = 1; icon <= kIconCount; ++icon) {
        IconSummary summary = summaryOf(icons, icon);
        // The extra blank before 1 to 9 and after the singular "colour" keeps the columns in line.
        out << (icon < 10 ? " " : "") << icon << "  " << summary.colours
            << (summary.colours == 1 ? " colour   " : " colours  ") << summary.description << "\n";
    }
}

void closingMarkLine(bool right, const std::string& whole, std::ostream& out) {
    out << "closing mark: "
        << (right ? "right (the file ends as a whole " + whole + " ends)"
                  : "missing or wrong (the file is cut short or damaged at its end)")
        << "\n";
}

// The members every kind's object starts with; the caller adds its own and the closing brace.
void jsonHead(const std::string& name, const char* kind, const std::string& problem, size_t bytes,
              std::ostream& out) {
    // An empty problem means a sound file and is written as null. The kind goes in unescaped, so
    // it must be plain text without quotes or backslashes; the name and the problem are escaped.
    out << "{\"file\": " << jsonString(name) << ", \"kind\": \"" << kind << "\""
        << ", \"sound\": " << (problem.empty() ? "true" : "false")
        << ", \"problem\": " << (problem.empty() ? "null" : jsonString(problem))
        << ", \"bytes\": " << bytes;
}

// The icons of a set, each with its colours and (when the kind keeps them) its description.
void jsonIcons(const IconSet* icons, bool described, std::ostream& out) {
    out << ", \"icons\": [";
    // A null set, passed when the header was wrong, gives an empty list, so the member is there
    // either way.
    for (int icon = 1; icons && icon <= kIconCount; ++icon) {
        IconSummary summary = summaryOf(*icons, icon);
        out << (icon > 1 ? ", " : "") << "{\"icon\": " << icon
            << ", \"colours\": " << summary.colours;
        // For a kind without descriptions the member is left out rather than written empty.
        if (described) out << ", \"description\": " << jsonString(summary.description);
        out << "}";
    }
    out << "]";
}

}  // namespace

int describeReel(const std::string& name, const ReelReading& reading, InfoForm form,
                 std::ostream& out) {
    // This text alone decides the status once the header is right: empty gives 0, anything else 1,
    // in both forms.
    std::string problem = unsoundness(reading);
    if (form == InfoForm::Json) {
        jsonHead(name, "reel data file", problem, reading.size, out);
        jsonIcons(reading.headerOk ? &reading.icons : nullptr, true, out);
        out << "}\n";
        return problem.empty() ? 0 : 1;
    }
    if (!reading.headerOk) {
        out << name << ": not a reel data file (its header is missing)\n";
        return 1;
    }
    // A wrong size does not stop the report: the icons and the closing mark still follow. The
    // expected size is spelled out in the message, so it has to change together with
    // kReelFileSize.
    bool sizeOk = reading.size == kReelFileSize;
    out << name << ": " << reading.size << " bytes, "
        << (sizeOk ? "as a reel data file has" : "a reel data file has 41470") << "\n";
    iconLines(reading.icons, out);
    closingMarkLine(reading.trailerOk, "reel data file", out);
    return problem.empty() ? 0 : 1;
}

int describeZvk(const std::string& name, const ZvkReading& zvk, InfoForm form, std::ostream& out) {
    // The header is judged first, so a file that fails both checks is reported as not being of the
    // kind.
    std::string problem = !zvk.headerOk    ? "not a ZVK reel file"
                          : !zvk.trailerOk ? "its closing mark is missing or wrong"
                                           : "";
    if (form == InfoForm::Json) {
        jsonHead(name, "ZVK reel file", problem, zvk.size, out);
        jsonIcons(zvk.headerOk ? &zvk.icons : nullptr, false, out);
        out << "}\n";
        return problem.empty() ? 0 : 1;
    }
    // Without the header there are no icons worth listing, so text ends here; a wrong closing mark
    // alone still lists them and returns 1.
    if (!zvk.headerOk) throw Failure{name + ": " + problem};
    out << name << ": a ZVK reel file of " << zvk.size
        << " bytes; its ten icons as convert takes them (the kind keeps no descriptions)\n";
    iconLines(zvk.icons, out);
    closingMarkLine(zvk.trailerOk, "ZVK reel file", out);
    return problem.empty() ? 0 : 1;
}

int describePcx(const std::string& name, const PcxReading& pcx, InfoForm form,
                const std::function<Palette8()>& editorPalette, std::ostream& out) {
    const std::optional<Palette8>& own = pcx.ownPalette;
    size_t colours = pcx.icon ? colourCount(*pcx.icon) : 0;
    // A reading with a palette of its own must hold an icon as well, for the icon is used here
    // without a check. Without such a palette the editor's is not fetched and the count stays 0.
    size_t differing = own ? differingColours(*pcx.icon, *own, editorPalette()).size() : 0;
    if (form == InfoForm::Json) {
        jsonHead(name, "PCX picture", pcx.problem, pcx.size, out);
        if (pcx.icon) {
            out << ", \"colours\": " << colours << ", \"own_palette\": " << (own ? "true" : "false")
                << ", \"differing_colours\": " << differing << "}\n";
        } else {
            // The same members appear as null, so a script finds them whether or not the picture
            // could be read.
            out << ", \"colours\": null, \"own_palette\": null, \"differing_colours\": null}\n";
        }
        // The status depends on whether an icon was read; colours that differ from the editor's do
        // not make it 1.
        return pcx.icon ? 0 : 1;
    }
    if (!pcx.icon) throw Failure{name + ": " + pcx.problem};
    out << name << ": a 64 x 64 PCX picture of one plane of 8 bits, " << colours
        << (colours == 1 ? " colour" : " colours") << "; ";
    if (!own) {
        out << "no palette of its own: its numbers are the editor's colours\n";
    } else if (differing == 0) {
        out << "its own palette shows them as the editor does\n";
    } else {
        out << "its own palette shows " << differing << " of them otherwise than the editor"
            << " (convert --remap takes them by colour)\n";
    }
    return 0;
}

}  // namespace vld
