/*
 * Lays roads cell by cell and searches at random for a middle stretch that does not run into
 * itself. Every placement goes through `RoadCurPos`, so a cell's `dir` affects only where the next
 * cell lies, not its own place. `RoadCreateData` recurses one level for each cell, with `datas` as
 * its stack, and asks `RoadIsOverlap` before it appends.
 */
#include "Other/Tools/RoadGenerator.h"

#include <array>

#include "Other/Tools/A.h"
#include "Other/Tools/M.h"
#include "Other/Tools/VectorColorQuaternion/Q.h"

using engine::Quaternion;
using engine::Vector3;
using engine::Vector3Int;

namespace {

// Indexed by the value of `RoadDir`, so the rows must keep the enumeration's order: `FU` is 7 and
// finds {0, 1, 1}, one up and one forward.
constexpr std::array<Vector3Int, 9> kOffsets = {{
    {-1, -1, 0},
    {0, -1, 1},
    {1, -1, 0},  // down
    {-1, 0, 0},
    {0, 0, 1},
    {1, 0, 0},  // level
    {-1, 1, 0},
    {0, 1, 1},
    {1, 1, 0},  // up
}};

bool IsDown(RoadDir dir) { return dir <= RoadDir::RD; }
bool IsUp(RoadDir dir) { return dir >= RoadDir::LU; }
bool IsLevel(RoadDir dir) { return !IsDown(dir) && !IsUp(dir); }

// Height is dropped so that a slope does not tilt the heading. Each offset moves one cell along x
// or z, so consecutive road cells do not give a zero vector.
Vector3 Horizontal(Vector3Int from, Vector3Int to) {
    return {static_cast<float>(to.x - from.x), 0, static_cast<float>(to.z - from.z)};
}

/// The exit of cell `i`; the virtual cells leave forward.
RoadDir DatasDir(const std::vector<RoadData>& datas, int i) {
    return i < 0 ? RoadDir::F : datas.at(static_cast<std::size_t>(i)).dir;
}

/// Appends a cell that leaves by `dir`, placed after the road's last two cells.
void AppendNext(std::vector<RoadData>& datas, RoadDir dir) {
    // For an empty road `last` is -1, and the virtual cells put the new one at the origin.
    const int last = static_cast<int>(datas.size()) - 1;
    const Vector3Int before = RoadDatasPos(datas, last - 1), previous = RoadDatasPos(datas, last);
    const Vector3Int pos = RoadCurPos(DatasDir(datas, last), before, previous);
    datas.emplace_back(dir, pos, RoadCurRot(previous, pos));
}

/// Whether a cell leaving by `planned` at `at` meets the existing cell at `cell` that leaves by `existing`.
bool Meets(Vector3Int at, RoadDir planned, Vector3Int cell, RoadDir existing) {
    if (cell == at) return true;
    // 0 stands for another column and fails all the tests below.
    const int above = cell.x == at.x && cell.z == at.z ? cell.y - at.y : 0;
    // A climbing cell also needs the space right above it, and a descending cell two up reaches
    // into that same space.
    if (IsUp(planned)) return above == 1 || (above == 2 && IsDown(existing));
    if (IsLevel(planned)) return (above == 1 && IsDown(existing)) || (above == -1 && IsUp(existing));
    return above == -1 || (above == -2 && IsUp(existing));
}

}  // namespace

Vector3Int RoadCurPos(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos) {
    // Coming from (0, 0, 0) to (0, 0, 1) with exit `R`, the heading is +z and the next cell (1, 0,
    // 1); another `R` from there turns the offset to -z and gives (1, 0, 0).
    const Quaternion heading = Q::LookRot(Horizontal(prvPrvPos, prvPos));
    const Vector3Int offset = kOffsets.at(static_cast<std::size_t>(prvDir));
    const Vector3 turned =
        heading * Vector3{static_cast<float>(offset.x), static_cast<float>(offset.y), static_cast<float>(offset.z)};
    // A turned offset can come out just under 1, which a plain cast would cut to 0.
    return prvPos + Vector3Int{M::RoundInt(turned.x), M::RoundInt(turned.y), M::RoundInt(turned.z)};
}

Quaternion RoadCurRot(Vector3Int prvPos, Vector3Int curPos) { return Q::LookRot(Horizontal(prvPos, curPos)); }

Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i) {
    return i < 0 ? Vector3Int{0, 0, i} : datas.at(static_cast<std::size_t>(i)).pos;
}

std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs) {
    std::vector<RoadData> datas;
    datas.reserve(dirs.size());
    for (const RoadDir dir : dirs) AppendNext(datas, dir);
    return datas;
}

void RoadAddDatas(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos, const std::vector<RoadDir>& dirs,
                  std::vector<RoadData>& datas, RoadDir& refCurDir, Vector3Int& refPrvPos, Vector3Int& refCurPos) {
    RoadDir exit = prvDir;
    Vector3Int before = prvPrvPos, previous = prvPos;
    for (const RoadDir dir : dirs) {
        const Vector3Int pos = RoadCurPos(exit, before, previous);
        refPrvPos = previous;
        refCurDir = dir;
        refCurPos = pos;
        datas.emplace_back(dir, pos, RoadCurRot(previous, pos));
        exit = dir;
        before = previous;
        previous = pos;
    }
}

bool RoadIsOverlap(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos, const std::vector<RoadDir>& dirs,
                   const std::vector<RoadData>& datas) {
    std::vector<Vector3Int> planned;
    planned.reserve(dirs.size());
    RoadDir exit = prvDir;
    Vector3Int before = prvPrvPos, previous = prvPos;
    for (const RoadDir dir : dirs) {
        planned.push_back(RoadCurPos(exit, before, previous));
        exit = dir;
        before = previous;
        previous = planned.back();
    }
    for (const RoadData& cell : datas) {
        for (std::size_t k = 0; k < planned.size(); ++k) {
            if (Meets(planned[k], dirs[k], cell.pos, cell.dir)) return true;
        }
    }
    return false;
}

void RoadCreateData(RoadDir prvDir, RoadDir curDir, Vector3Int prvPrvPos, Vector3Int prvPos, int iLen, int len,
                    std::vector<RoadData>& datas, bool& isDone) {
    if (isDone) return;
    // Tested before placing, so a `len` of 0 or less succeeds without adding a cell.
    if (iLen >= len) {
        isDone = true;
        return;
    }
    const Vector3Int pos = RoadCurPos(prvDir, prvPrvPos, prvPos);
    // Two straight cells after this one must be free as well. This also keeps the first two cells
    // of an end stretch off the road before the last middle cell.
    if (RoadIsOverlap(prvDir, prvPrvPos, prvPos, {curDir, RoadDir::F, RoadDir::F}, datas)) return;
    datas.emplace_back(curDir, pos, RoadCurRot(prvPos, pos));

    std::vector<RoadDir> next = A::EnumArr<RoadDir>();
    A::Shuffle(next);
    // Once a deeper call has set `isDone`, the calls left in this loop return at once.
    for (const RoadDir dir : next) RoadCreateData(curDir, dir, prvPos, pos, iLen + 1, len, datas, isDone);
    if (!isDone) datas.pop_back();
}

std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF) {
    std::vector<RoadData> datas;
    for (int i = 0; i < staF; ++i) AppendNext(datas, RoadDir::F);
    const int last = static_cast<int>(datas.size()) - 1;
    bool isDone = false;
    // With `n` 10, `staF` 2 and `endF` 3, the middle gets 5 cells, the first of them leaving
    // forward.
    RoadCreateData(RoadDir::F, RoadDir::F, RoadDatasPos(datas, last - 1), RoadDatasPos(datas, last), 0, n - staF - endF,
                   datas, isDone);
    for (int i = 0; i < endF; ++i) {
        if (datas.size() < 2) throw std::out_of_range("an end stretch needs two cells before it");
        AppendNext(datas, RoadDir::F);
    }
    return datas;
}
