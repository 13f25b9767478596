#pragma once
// The wall-row tables as text: for each table in the order 1F X, 1F Y, 2F X,
// 2F Y a line "# <table name> <count>", then rows 1..count, one a line, with
// their 42 cells separated by tabs. Shared by the fixture tests and
// `zumorin-probe rows`.
#include <string>

#include "model/project_data.h"

inline std::string WallRowTablesText(Project& project) {
    const std::pair<StoreyDir, const char*> tables[] = {{SD_1F_X, "WallRows_1F_X"},
                                                        {SD_1F_Y, "WallRows_1F_Y"},
                                                        {SD_2F_X, "WallRows_2F_X"},
                                                        {SD_2F_Y, "WallRows_2F_Y"}};
    std::string text;
    for (const auto& [sd, name] : tables) {
        const int count = WallRowCountOf(project, sd);
        text += std::string("# ") + name + " " + std::to_string(count) + "\n";
        const WallRowTable& rows = WallRowsOf(project, sd);
        for (int r = 1; r <= count && r <= WallRowTable::kLastRow; ++r) {
            for (int c = WallRow::kFirstCell; c <= WallRow::kLastCell; ++c) {
                if (c > WallRow::kFirstCell) text += '\t';
                text += rows[r][c];
            }
            text += '\n';
        }
    }
    return text;
}
