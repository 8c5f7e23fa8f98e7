/*
 * Turns the static renderers into a few merged meshes, one for each grid cell in use. Offers come
 * first in a frame, then one commit, which drops whatever was not offered, merges the cells whose
 * mesh was reset and hands back the space where shadows changed. Drawing reads the merged meshes,
 * so it has to follow the commit. Each member remembers its look and its cells, so that it can be
 * withdrawn without reading its renderer again.
 */
#include "platform/render/Scenery.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr float kFineCellSize = 16;
constexpr float kCoarseCellSize = 96;
constexpr int kSettlingFrames = 20;
constexpr float kUndersideNormalY = -0.95f;  // seen by neither the camera nor the sun

const std::vector<Mesh::Instance> kInPlace(1);

}  // namespace

// A new renderer goes into the cells at once. One whose look changed is taken out and gets false
// on that call and on the next 19 unchanged ones; the twentieth counts down to 0 and puts it back.
// A further change starts the count again, so a moving object does not have its cells merged each
// frame.
bool Scenery::Offer(const MeshRenderer& renderer) {
    Look look{renderer.mesh, renderer.AsInstance(), renderer.castsShadow};
    const auto [place, isNew] = members.try_emplace(&renderer);
    Member& member = place->second;
    member.wasOffered = true;

    if (isNew) {
        member.number = ++membersEver;
        member.look = std::move(look);
        Insert(member);
    } else if (look != member.look) {
        // Withdrawing reports the old place as changed, so the old look has to be there still.
        Withdraw(member);
        member.look = std::move(look);
        member.framesToSettle = kSettlingFrames;
    } else if (member.framesToSettle > 0) {
        --member.framesToSettle;
        if (member.framesToSettle == 0) Insert(member);
    }
    return member.framesToSettle == 0;
}

Bounds Scenery::Commit() {
    for (auto place = members.begin(); place != members.end();) {
        const bool stays = std::exchange(place->second.wasOffered, false);
        if (!stays) Withdraw(place->second);
        place = stays ? std::next(place) : members.erase(place);
    }
    // Emptied cells go before the merge, which would otherwise build meshes of nothing for them.
    // Each cell left has a mesh once the merge is done; the extent and both draws rely on that.
    std::erase_if(cells, [](const auto& entry) { return entry.second.members.empty(); });
    MergeOutOfDate();

    extent = {};
    for (const auto& [key, cell] : cells) extent.Add(cell.merged->bounds);
    return std::exchange(changed, {});
}

// The faces of each member are placed again, once, for all the cells that are out of date.
void Scenery::MergeOutOfDate() {
    std::map<CellKey, Pieces> pieces;
    for (const auto& [key, cell] : cells) {
        if (!cell.merged) pieces[key];
    }
    if (pieces.empty()) return;

    std::vector<const Member*> cut;
    for (const auto& [renderer, member] : members) {
        const auto outOfDate = [&](const CellKey& key) { return pieces.contains(key); };
        if (std::ranges::any_of(member.cells, outOfDate)) cut.push_back(&member);
    }
    for (const Member* member : cut) Cut(*member, &pieces);
    for (const auto& [key, cellPieces] : pieces) Merge(cells.at(key), cellPieces);
}

Scenery::CellKey Scenery::CellOf(const Bounds& face) {
    // A face more than 8 long in x or z is coarse. One 2 across, centred at x = -3, falls in fine
    // column floor(-3 / 16) = -1; one 10 across, centred at x = 100, in coarse column floor(100 /
    // 96) = 1. Height plays no part.
    const bool isCoarse = std::max(face.Size().x, face.Size().z) > kFineCellSize / 2;
    const glm::ivec3 place(glm::floor(face.Center() / (isCoarse ? kCoarseCellSize : kFineCellSize)));
    return {isCoarse, place.z, place.x};
}

std::vector<Scenery::CellKey> Scenery::Cut(const Member& member, std::map<CellKey, Pieces>* pieces) {
    const auto& [mesh, instance, castsShadow] = member.look;
    std::vector<CellKey> keys;
    const auto [vertices, indices] = mesh->Placed(instance);
    const bool mirrored = instance.Mirrors();

    // For each source vertex, the piece it was last copied to and its index there, so that
    // neighbouring faces in a piece share corners. The piece addresses hold because std::map does
    // not move its entries.
    std::vector<std::pair<const Piece*, std::uint32_t>> copies(vertices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        std::array corners{indices[i], indices[i + 1], indices[i + 2]};
        if (vertices[corners[0]].Normal().y < kUndersideNormalY) continue;
        if (mirrored) std::ranges::reverse(corners);

        Bounds face;
        for (const std::uint32_t corner : corners) face.Add(vertices[corner].position);
        const CellKey key = CellOf(face);
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
        if (!pieces) continue;
        const auto cellPieces = pieces->find(key);
        if (cellPieces == pieces->end()) continue;
        Piece& piece = cellPieces->second[member.number];
        piece.castsShadow = castsShadow;
        for (const std::uint32_t corner : corners) {
            if (copies[corner].first != &piece) {
                copies[corner] = {&piece, piece.vertices.size()};
                piece.vertices.push_back(vertices[corner]);
            }
            piece.indices.push_back(copies[corner].second);
        }
    }
    return keys;
}

void Scenery::Insert(Member& member) {
    // Something scaled flat gets no cells, and Withdraw then passes over it.
    if (glm::determinant(member.look.instance.toWorld) == 0) return;
    member.cells = Cut(member, nullptr);
    for (const CellKey& key : member.cells) {
        Cell& cell = cells[key];
        cell.members.insert(member.number);
        cell.merged.reset();
    }
    NoteChange(member.look);
}

void Scenery::Withdraw(Member& member) {
    if (member.cells.empty()) return;
    for (const CellKey& key : std::exchange(member.cells, {})) {
        Cell& cell = cells.at(key);
        cell.members.erase(member.number);
        cell.merged.reset();
    }
    NoteChange(member.look);
}

void Scenery::NoteChange(const Look& look) {
    if (look.castsShadow) changed.Add(look.mesh->bounds.Transformed(look.instance.toWorld));
}

void Scenery::Merge(Cell& cell, const Pieces& pieces) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t vertexCount = 0, indexCount = 0;
    for (const auto& [number, piece] : pieces) {
        vertexCount += piece.vertices.size();
        indexCount += piece.indices.size();
    }
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);

    for (const bool casters : {true, false}) {
        for (const auto& [number, piece] : pieces) {
            if (piece.castsShadow != casters) continue;
            // Indices are shifted by the vertices laid down so far, so this comes before the
            // piece's own are added: after a piece of 4 vertices, index 0 of the next becomes 4.
            for (const std::uint32_t index : piece.indices) indices.push_back(index + vertices.size());
            vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
        }
        if (casters) cell.casterTriangles = static_cast<int>(indices.size() / 3);
    }
    cell.merged = std::make_shared<const Mesh>(vertices, indices, Mesh::UploadedOnly{});
}

// Coarse cells sort last, so the ground is shaded only where nothing stands on it.
void Scenery::Draw(const Frustum& frustum) const {
    for (const auto& [key, cell] : cells) {
        if (frustum.Sees(cell.merged->bounds)) cell.merged->Draw(kInPlace, cell.merged->TriangleCount());
    }
}

void Scenery::DrawShadowCasters(const Frustum& frustum) const {
    for (const auto& [key, cell] : cells) {
        if (cell.casterTriangles > 0 && frustum.Sees(cell.merged->bounds)) {
            cell.merged->Draw(kInPlace, cell.casterTriangles);
        }
    }
}

}  // namespace engine
