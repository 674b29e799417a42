#pragma once

#include <vector>

#include "Engine/Core/Quaternion.h"

/// Where a road leaves its cell, relative to the heading with which it came in: left, forward or right, each down,
/// level or up. Values 0–2 go down, 3–5 stay level, 6–8 go up.
enum class RoadDir { LD, FD, RD, L, F, R, LU, FU, RU };

/// One cell of a road on the integer grid.
class RoadData {
public:
    RoadData(RoadDir dir, engine::Vector3Int pos, engine::Quaternion rot) : dir(dir), pos(pos), rot(rot) {}

    /// Where the next cell lies.
    RoadDir dir;
    engine::Vector3Int pos;
    /// The heading from the previous cell to this one, about y only.
    engine::Quaternion rot;
};

// Roads as chains of grid cells, in order along the road.
//
// Two virtual cells at (0, 0, -2) and (0, 0, -1), leaving forward, stand before every road, so its first cell lies at
// the origin facing +z. Cell i is placed from cells i - 2 and i - 1 and the exit of cell i - 1: the exit's offset
// (x right, y up, z forward) turned to the horizontal heading between those two cells.

/// One cell for each exit, from the origin.
std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs);
/// A random road of `n` cells: `staF` straight cells, a random middle that keeps off its own cells and slopes (a level
/// stretch may pass over or under another), then `endF` straight cells. When no middle fits, the road has only the
/// staF + endF straight cells. An end stretch needs two cells before it: `std::out_of_range` when `endF` > 0 and
/// fewer are there. The search tries every turn and has no bound, so a long road can take long to box itself out.
std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF);

// The steps of the two above.

/// Appends a cell for each of `dirs` after `prvPos`, which was reached from `prvPrvPos` and leaves by `prvDir`.
/// The three results end as the last cell's exit, the position before it and its own position; with no `dirs` they
/// keep their values.
void RoadAddDatas(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos,
                  const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas, RoadDir& refCurDir,
                  engine::Vector3Int& refPrvPos, engine::Vector3Int& refCurPos);
/// One step of the random walk, depth first: places a cell leaving by `curDir` and tries all nine exits after it in
/// a shuffled order, taking the cell back when none leads to a road of `len` cells. Sets `isDone` once it has.
void RoadCreateData(RoadDir prvDir, RoadDir curDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos, int iLen,
                    int len, std::vector<RoadData>& datas, bool& isDone);
/// Whether cells planned after `prvPos` with the exits `dirs` would meet the road: share a cell with it, or pass so
/// close above or below that a slope of one runs into the other.
bool RoadIsOverlap(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos,
                   const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas);
engine::Vector3Int RoadCurPos(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos);
/// The horizontal heading from `prvPos` to `curPos`; none for a step straight up or down.
engine::Quaternion RoadCurRot(engine::Vector3Int prvPos, engine::Vector3Int curPos);
/// Cell `i`'s position; for a negative `i`, the virtual cell (0, 0, i).
engine::Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i);
