#pragma once
// The plain parts of the main menu's document and input-check commands: file
// names, captions, the calculation-control flags and the clearing of results.
// The main window adds the dialogs' windows and the arrangement of windows.
#include <functional>
#include <optional>
#include <string>

struct Project;

// Main-window captions.
inline const std::string kNewProjectCaption = " Zumorinv2.0 -  .zm2";
std::string OpenedCaption(const std::string& path);  // " Zumorin -" + path
std::string SavedCaption(const std::string& path);   // " Zumorinv2.0 -" + path

inline const std::string kProjectFileFilter = "Zumorin(*.zm2)";

// The save dialog's proposal from the plan name: one plain file-name
// component (folder separators and control characters become "_") followed
// by ".zm2"; empty for an empty plan name, "." or "..".
std::string ProposedFileName(const std::string& planName);

// Forgets every result of the previous plan (wall rows, N values, ...), so
// nothing of it can be shown or printed for the next project.
void ClearCalculationResults(Project& project);

enum class SaveKind { Overwrite, SaveAs };
// Writes the file at `path`; throws when it cannot.
using ProjectFileWriter = std::function<void(const std::string& path)>;

// Overwrite save and save as, after the text image was packed: checks the
// plan name, asks for a file through the dialogs seam where needed, writes,
// and keeps ProjectFileName as the full path written. Returns the new main
// caption, or nothing when the caption stays.
std::optional<std::string> SaveProjectCommand(Project& project, SaveKind kind,
                                              const std::string& planName,
                                              const ProjectFileWriter& write);

// The input-check command: a new cycle on freshly built wall rows.
void StartInputCheck(Project& project);
// The damping-reinforcement command: only after a calculation (DampingMode 1
// or 2); otherwise shows its message, changes nothing and gives false.
bool StartDampingCheck(Project& project);
