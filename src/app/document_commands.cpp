/*
 * Carries out the document commands: a new project, opening a file, the question before closing,
 * saving, and restarting the input check. File names come from the plan name, made into one
 * file-name component and placed in the project file's folder, or in the working folder before the
 * first save. New and open both clear the calculation results and kept values, so nothing from an
 * earlier project shows. A save packs the project data first, refuses an empty plan name, and then
 * either overwrites the known file or asks for a path. It gives a new window caption only when a
 * chosen file was written. Both input checks set the damping mode, request the check and rebuild
 * the wall rows.
 */
#include "app/document_commands.h"

#include <filesystem>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "model/wall_row_table.h"
#include "inputcheck/wall_rows.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/text_excerpt.h"

std::string OpenedCaption(const std::string& path) { return " Zumorin -" + path; }
std::string SavedCaption(const std::string& path) { return " Zumorinv2.0 -" + path; }

namespace {
// The plan name as one plain file-name component; empty when it makes none.
std::string PlanFileStem(const std::string& planName) {
    // "." and ".." are refused whole, because as a path component they name a folder, not a file.
    if (planName.empty() || planName == "." || planName == "..") return {};
    std::string name = planName;
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Path separators and control characters become underscores, so "a/b" gives "a_b" and a
        // proposal of "a_b.zm2"; every other character passes unchanged.
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
    }
    return name;
}

// The folder of the project file; the working folder for a project not yet saved.
std::filesystem::path ProjectFolder(const std::string& projectFile) {
    return projectFile.empty() ? std::filesystem::current_path() : std::filesystem::path(projectFile).parent_path();
}
}  // namespace

std::string ProposedFileName(const std::string& planName) {
    const std::string stem = PlanFileStem(planName);
    // An empty stem gives an empty proposal rather than a bare ".zm2".
    return stem.empty() ? stem : stem + ".zm2";
}

std::string DefaultPdfFileName(const std::string& projectFile, const std::string& planName) {
    std::string stem = PlanFileStem(planName);
    // A plan name that yields no stem falls back to the fixed stem, so the PDF still gets a name
    // in the project's folder.
    if (stem.empty()) stem = "Zumorin";
    return (ProjectFolder(projectFile) / (stem + ".pdf")).string();
}

void NewProject(Project& project) {
    ResetProjectData(project);
    ClearThirdStoreyLists(project);
    ClearCalculationResults(project);
    ClearKeptValues(project);
    ResetGeneralItemsForm(project);
    // Marked as saved last, so the reset itself does not count as unsaved work.
    TakeAsSaved(project);
}

std::string OpenProject(Project& project, const std::string& path,
                        const std::function<void(Project&)>& prepareImage) {
    std::string message = OpenProjectFile(project, path, prepareImage);
    // Results and kept values are cleared only when the open reports no message.
    if (message.empty()) {
        ClearCalculationResults(project);
        ClearKeptValues(project);
    }
    return message;
}

std::string SaveQuestion(const Project& project, ProjectGoes how) {
    // On closing, a file opened with gable walls left out prompts even when nothing else changed.
    if (how == ProjectGoes::Closed && !project.LeftOutAtOpen.empty())
        return "開いたときに除いた妻壁がファイルに残っています。\n上書き保存しますか？";
    // An empty question means no prompt is needed.
    if (!HoldsUnsavedWork(project)) return {};
    const std::string& planName = project.ItemControls.Edit(kPlanNameEdit);
    const std::string plan = planName.empty() ? "計画名が未入力の計画" : "計画名 " + Excerpt(planName) + " ";
    return plan + "は変更されています。\n" +
           (project.ProjectFileName.empty() ? "名前を付けて保存しますか？" : "上書き保存しますか？");
}

namespace {
// Writes the file; a refused save shows its message and gives false.
bool Write(Project& project, const std::string& path) {
    const std::string message = SaveProjectFile(project, path);
    if (message.empty()) return true;
    ShowMessage(message);
    return false;
}
}  // namespace

std::optional<std::string> SaveProjectCommand(Project& project, SaveKind kind,
                                              const std::string& planName) {
    PackProjectData(project);
    // Packing runs before this test, so it happens even when the save is then refused.
    if (planName.empty()) {
        ShowMessage(kind == SaveKind::Overwrite ? "依頼人名が未入力です！（保存をキャンセルします）"
                                                : "依頼人名がありません。保存をキャンセルします！");
        return std::nullopt;
    }
    if (kind == SaveKind::Overwrite && !project.ProjectFileName.empty()) {
        // An overwrite gives no caption whether or not the write succeeds, since Write has already
        // shown any refusal.
        Write(project, project.ProjectFileName);
        return std::nullopt;
    }
    // The dialog starts beside the project's file, so a copy lands with it.
    const std::string proposed = (ProjectFolder(project.ProjectFileName) / ProposedFileName(planName)).string();
    const auto chosen = CurrentDialogs().SaveFileName(kProjectFileFilter, proposed);
    // A cancelled dialog, an empty path or a refused write leaves ProjectFileName unchanged.
    if (!chosen || chosen->empty() || !Write(project, *chosen)) return std::nullopt;
    project.ProjectFileName = *chosen;
    return SavedCaption(*chosen);
}

namespace {
void RebuildWallRows(Project& project) {
    BuildWallRows_1F(project);
    // The second storey's rows are rebuilt only for a two-storey house.
    if (project.StoreyCount == kTwoStoreyHouse) BuildWallRows_2F(project);
}
}  // namespace

void RenewCheck(Project& project, DampingMode cycle) {
    project.Damping = cycle;
    project.InputCheckRequested = true;
    RebuildWallRows(project);
}

void StartInputCheck(Project& project) { RenewCheck(project, DampingMode::Pending); }

bool StartDampingCheck(Project& project) {
    // A damping check needs an earlier input check to have set a mode other than Pending, and it
    // reruns with that mode kept.
    if (project.Damping == DampingMode::Pending) {
        ShowMessage(" 入力チェックしてから制震補強計算を行います！");
        return false;
    }
    RenewCheck(project, project.Damping);
    return true;
}
