#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace vld {

// The file in `directory` whose name equals `name` without regard to case; an exact match wins.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& directory,
                                                      std::string_view name);

// Where the program's own data files may be: the folder the program started in first, then the
// data directory beside the installed or built program, or the one VELDAMOR_DATA_DIR names.
std::vector<std::filesystem::path> dataDirectories();

// Where an installed program's documents are (the README and the change log): share/doc/veldamor
// beside its bin folder. Nothing when there is none, as for a program run from its build tree.
std::optional<std::filesystem::path> documentationFolder();

// The user's own folder of a kind, as the XDG base directories name it: the variable's folder
// (XDG_STATE_HOME, XDG_CONFIG_HOME) when it is set to an absolute path, else the fallback below
// $HOME (".local/state", ".config"), each with "veldamor" appended; on Windows %APPDATA% instead
// of the fallback. Nothing without a home.
std::optional<std::filesystem::path> userDirectory(const char* variable, std::string_view fallback);

// The folder the program started in: the current folder, unless the program moved to work in
// another (`WorkFolder`).
std::filesystem::path startFolder();

// Makes `folder` the current folder for the life of the object, where the user's documents are
// listed, read and written; the program's data and settings are still found in the folder it
// started in. Puts the start folder back when it ends. Without a folder, or when it cannot be
// entered, everything stays where it is.
class WorkFolder {
  public:
    explicit WorkFolder(const std::filesystem::path& folder);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    bool entered() const { return entered_; }

  private:
    bool entered_ = false;
};

// The program's data files, by the names the generator writes them under; they are found
// without regard to case.
inline constexpr std::string_view kTitleScreenFile = "vld.001";
inline constexpr std::string_view kEditorScreenFile = "vld.002";  // also the editor's palette
inline constexpr std::string_view kDriverFile = "VISTERA.002";    // the VGA colours and font
inline constexpr std::string_view kExitScreenFile = "QJ.008";
inline constexpr std::string_view kOrderFormFile = "qj-order.doc";
inline constexpr std::string_view kRibbonPictureFile = "qmzscrol.gra";  // the scroller's picture

// A data file of the program (kTitleScreenFile, kDriverFile, ...), found in dataDirectories().
std::optional<std::filesystem::path> findDataFile(std::string_view name);

}  // namespace vld
