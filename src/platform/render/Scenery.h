#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace engine {

class MeshRenderer;

// The static renderers, cut along a grid on the ground and merged into one mesh a cell. Each frame it is offered all of
// them and then commits; only the cells in which something came, went or changed are merged again.
class Scenery {
public:
    // False while the renderer is changing, as when it pops into view: draw it by itself until it has settled.
    bool Offer(const MeshRenderer& renderer);
    // Returns the space in which shadow casters changed.
    Bounds Commit();

    void Draw(const Frustum& frustum) const;
    void DrawShadowCasters(const Frustum& frustum) const;
    const Bounds& Extent() const { return extent; }

private:
    struct CellKey {
        bool isCoarse;  // holds the faces too big for a fine cell, which would spoil its bounds
        int z, x;
        auto operator<=>(const CellKey&) const = default;
    };
    // A member's faces that fall in one cell, kept only while the cell is merged again.
    struct Piece {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        bool castsShadow = false;
    };
    using Pieces = std::map<int, Piece>;  // by member number
    struct Cell {
        std::set<int> members;  // by number
        MeshPtr merged;         // casters first; none while out of date
        int casterTriangles = 0;
    };
    struct Look {
        MeshPtr mesh;
        Mesh::Instance instance;
        bool castsShadow = false;
        bool operator==(const Look&) const = default;
    };
    struct Member {
        int number = 0;
        Look look;
        std::vector<CellKey> cells;
        int framesToSettle = 0;
        bool wasOffered = false;
    };

    static CellKey CellOf(const Bounds& face);
    // Cuts the member's faces along the cells. Given pieces, only those of the cells among them are kept.
    static std::vector<CellKey> Cut(const Member& member, std::map<CellKey, Pieces>* pieces);
    static void Merge(Cell& cell, const Pieces& pieces);
    void MergeOutOfDate();
    void Insert(Member& member);
    void Withdraw(Member& member);
    void NoteChange(const Look& look);

    std::unordered_map<const MeshRenderer*, Member> members;
    std::map<CellKey, Cell> cells;
    Bounds changed;
    Bounds extent;
    int membersEver = 0;
};

}  // namespace engine
