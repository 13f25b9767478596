#pragma once
// The element kinds entered as segments; each has an X and a Y list per storey
// (foundations on the first storey only).
enum class SegmentKind {
    Wall, Opening, ExteriorWallSpec, PartitionWallSpec, Brace, ClayWall, Damper, Foundation, GableWall
};

// The grade of a brace or a gable wall: the end of the segment its drag
// started at (a gable's tip), or, for a brace whose direction was not
// surveyed, neither.
enum SegmentEndCode : int { DrawnFromFirstEnd = 1, DrawnFromSecondEnd = 2, DirectionNotSurveyed = 3 };
