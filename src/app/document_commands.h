#pragma once
// The plain parts of the main menu's document and input-check commands: file
// names, captions, the calculation-control flags and the clearing of results.
// The main window adds the dialogs' windows and the arrangement of windows.
#include <functional>
#include <optional>
#include <string>

#include "model/run_modes.h"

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

// Where PDF output prints when no file was chosen: the plan name (as the save
// proposal makes it a file name; "Zumorin" for none) + ".pdf", in the folder
// of the project file, or in the working folder for a project not yet saved.
std::string DefaultPdfFileName(const std::string& projectFile, const std::string& planName);

// New: an empty project with no file name and nothing of the previous one,
// its results and kept values included, with the general-item defaults; as
// it is made it holds nothing to save.
void NewProject(Project& project);

// Open: reads the file into a separate image and takes it only when it is in
// order; `prepareImage` puts the general-items defaults into the image before
// it is unpacked. Clears the previous project's results and kept values. Returns the message
// to show, empty when the file was taken; what the open left out of the file's lists is
// named in the project's LeftOutAtOpen.
std::string OpenProject(Project& project, const std::string& path,
                        const std::function<void(Project&)>& prepareImage);

enum class SaveKind { Overwrite, SaveAs };
// Overwrite save and save as: packs the text image, checks the plan name,
// asks for a file through the dialogs seam where needed, writes, and keeps
// ProjectFileName as the full path written. An overwrite save writes to the
// file opened or last saved. Returns the new main caption, or nothing when
// the caption stays.
std::optional<std::string> SaveProjectCommand(Project& project, SaveKind kind,
                                              const std::string& planName);

// What New and Open (the project replaced) and closing ask before the project
// in hand goes, whether to save it first; empty where nothing would be lost.
// Closing a project whose open left records out of its file asks for the save
// that writes them out (the file holds them till then); otherwise work not yet
// saved (HoldsUnsavedWork) is asked for, by the plan's name, with the save
// that はい runs (上書き保存, or 名前を付けて保存 for a project without a file).
enum class ProjectGoes { Replaced, Closed };
std::string SaveQuestion(const Project& project, ProjectGoes how);

// The input-check command: a new cycle on freshly built wall rows.
void StartInputCheck(Project& project);
// A new check within a cycle that started in damping mode `cycle`, on
// freshly built wall rows (the general items changed while it was open).
void RenewCheck(Project& project, DampingMode cycle);
// The damping-reinforcement command: only after a calculation (damping mode
// no longer Pending); otherwise shows its message, changes nothing and gives false.
bool StartDampingCheck(Project& project);
