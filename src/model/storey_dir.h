#pragma once
// Storeys and directions: how the project numbers its per-storey and
// per-direction lists and tables.
#include <cstdint>

// Storey and direction of a list, in the order of the project file.
enum StoreyDir : int { SD_1F_X = 0, SD_1F_Y, SD_2F_X, SD_2F_Y, SD_3F_X, SD_3F_Y };
// Storey of a list ("3F" is the third storey that only the project file carries).
enum StoreyNo : int { ST_1F = 0, ST_2F, ST_3F };
enum Direction : int { DIR_X = 0, DIR_Y = 1 };

constexpr StoreyDir StoreyDirOf(StoreyNo storey, Direction dir) {
    return StoreyDir(int(storey) * 2 + int(dir));
}
constexpr StoreyNo StoreyOf(StoreyDir sd) { return StoreyNo(int(sd) / 2); }
constexpr Direction DirectionOf(StoreyDir sd) { return Direction(int(sd) % 2); }

// "1F", "2F", "3F" and "X", "Y": the suffixes of per-storey and per-direction names.
constexpr const char* StoreySuffix(StoreyNo storey) {
    return storey == ST_1F ? "1F" : storey == ST_2F ? "2F" : "3F";
}
constexpr const char* DirectionSuffix(Direction dir) { return dir == DIR_X ? "X" : "Y"; }

// Plane points of the calculations: metres as reals, plan pixels as integers.
struct PointF {
    long double x = 0, y = 0;
    bool operator==(const PointF&) const = default;
};
struct PointI {
    std::int32_t x = 0, y = 0;
    bool operator==(const PointI&) const = default;
};
