#include "app/document_commands.h"

#include "app/project_data.h"
#include "inputcheck/wall_row_table.h"
#include "inputcheck/wall_rows.h"
#include "platform/dialogs.h"
#include "platform/messages.h"

std::string OpenedCaption(const std::string& path) { return " Zumorin -" + path; }
std::string SavedCaption(const std::string& path) { return " Zumorinv2.0 -" + path; }

std::string ProposedFileName(const std::string& planName) {
    if (planName.empty() || planName == "." || planName == "..") return {};
    std::string name = planName;
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
    }
    return name + ".zm2";
}

void ClearCalculationResults(Project& project) {
    ClearWallRowTables(project);
    project.NValueReady = 0;
}

std::optional<std::string> SaveProjectCommand(Project& project, SaveKind kind,
                                              const std::string& planName,
                                              const ProjectFileWriter& write) {
    if (planName.empty()) {
        ShowMessage(kind == SaveKind::Overwrite ? "依頼人名が未入力です！（保存をキャンセルします）"
                                                : "依頼人名がありません。保存をキャンセルします！");
        return std::nullopt;
    }
    if (kind == SaveKind::Overwrite && !project.ProjectFileName.empty()) {
        write(project.ProjectFileName);
        return std::nullopt;
    }
    const auto chosen = CurrentDialogs().SaveFileName(kProjectFileFilter, ProposedFileName(planName));
    if (!chosen || chosen->empty()) return std::nullopt;
    write(*chosen);
    project.ProjectFileName = *chosen;
    return SavedCaption(*chosen);
}

namespace {
void RebuildWallRows(Project& project) {
    BuildWallRows_1F(project);
    if (project.StoreyCount == 2) BuildWallRows_2F(project);
}
}  // namespace

void StartInputCheck(Project& project) {
    project.DampingMode = 0;
    project.InputCheckRequested = 1;
    RebuildWallRows(project);
}

bool StartDampingCheck(Project& project) {
    if (project.DampingMode == 0) {
        ShowMessage(" 入力チェックしてから制震補強計算を行います！");
        return false;
    }
    project.InputCheckRequested = 1;
    RebuildWallRows(project);
    return true;
}
