#pragma once
// The project file (*.zm2): 29,606 lines in CP932, one value per line, the
// meaning of a line given by its number alone:
//   lines 1..350          general-item texts (slot k on line k + 1)
//   lines 351..419        the 69 element counts
//   lines 420..29156      every integer field of every element list over its
//                         whole capacity (columns, walls, openings, the 50-record
//                         lists, foundations, footing stones, rectangles)
//   lines 29157..29606    room names of the first, second and third storey
#include <functional>
#include <string>
#include <vector>

struct Project;

constexpr int kProjectFileLineCount = 29606;
constexpr int kFirstCountLine = 351;
constexpr int kFirstTableLine = 420;
constexpr int kFirstRoomNameLine = 29157;

// General items, counts and tables -> text image.
void PackProjectData(Project& project);
// Text image -> general items, counts and tables. Raises EConvertError on an
// integer text that does not read; OpenProjectFile checks the image first.
void UnpackProjectData(Project& project);

// The file's lines from the text image and the room names.
std::vector<std::string> ProjectFileLines(const Project& project);

// Packs the project and writes the file (a temporary file renamed over the
// target, so a failed save leaves the previous file as it was). A text the
// file cannot take (a line break, a control character other than the tab, a
// character outside CP932) writes nothing and is named by its item. A save
// empties LeftOutAtOpen and takes the project as saved; where it could not
// keep the earlier file's group or access list it shows what (ShowMessage)
// and still counts as saved. Returns the message of a failed save, empty on
// success.
std::string SaveProjectFile(Project& project, const std::string& path);

// The project as it stands counts as saved: what HoldsUnsavedWork compares
// with. An open and a save do it themselves; a new project once its general-
// item defaults are in.
void TakeAsSaved(Project& project);
// Whether the project holds work it did not hold when last taken as saved: a
// general item edited in the window (ItemsEditRevision) into another text,
// stored or not yet, or a plan edited since into other records. Nothing a
// calculation does counts.
bool HoldsUnsavedWork(const Project& project);

// Reads and checks the file into a separate image and replaces the project
// only when everything is in order; a refused file leaves the project exactly
// as it was. The image is reset with ResetProjectData and then with
// `prepareImage` (the general-items defaults) before unpacking. A counted
// gable wall with a coordinate of 0, as the plan editor stores one begun on
// the margin row below the lowest grid line, or an all-zero one its packing
// leaves inside the count, is left out of its list (the records behind it
// close up, the count goes down) and named in LeftOutAtOpen. Sets
// ProjectFileName to the path and takes the project as saved. Returns the message of a refusal, empty on
// success.
std::string OpenProjectFile(Project& project, const std::string& path,
                            const std::function<void(Project&)>& prepareImage = {});
