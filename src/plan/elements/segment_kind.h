#pragma once
// The element kinds entered as segments; each has an X and a Y list per storey
// (foundations on the first storey only).
enum class SegmentKind {
    Wall, Opening, ExteriorWallSpec, PartitionWallSpec, Brace, ClayWall, Damper, Foundation, GableWall
};
