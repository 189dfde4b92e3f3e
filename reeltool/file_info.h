#pragma once

// What info says of a reel data file, a ZVK reel file or a PCX picture, as it was read: lines
// of text for a reader, or one JSON object for a script. Each returns the exit status, 0 for a
// file that is sound (one the editor takes whole) and 1 otherwise; a Failure (a file that is
// not of the kind, in text) names the file.

#include <functional>
#include <ostream>
#include <string>

#include "reeltool/tool_inputs.h"

namespace vld {

enum class InfoForm { Text, Json };

int describeReel(const std::string& name, const ReelReading& reel, InfoForm form,
                 std::ostream& out);
int describeZvk(const std::string& name, const ZvkReading& zvk, InfoForm form, std::ostream& out);
// The editor's palette is asked for only when the picture has one of its own to compare.
int describePcx(const std::string& name, const PcxReading& pcx, InfoForm form,
                const std::function<Palette8()>& editorPalette, std::ostream& out);

}  // namespace vld
