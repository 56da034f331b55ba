#include "nuvmeshsimplifier.h"

#include <meshoptimizer.h>

#include <algorithm>

namespace {

// Fewer triangles than this are not worth thinning.
const size_t kFewestTriangles = 8;
const size_t kPositionSize = 3 * sizeof(float);

// A section's triangles over its distinct places: the vertices that lie at
// one place (split there for their normals or texture) count as one.
struct Places
{
    std::vector<float> positions;   // x, y, z of each place
    std::vector<uint32_t> indices;  // the section's triangles, as places
    std::vector<uint32_t> vertices; // the place of each vertex of the section
};

Places placesOf(const NuvMeshSection& s)
{
    const size_t count = s.indices.size(), vertexCount = s.vertices.size();
    std::vector<float> positions(3 * vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        positions[3 * i] = s.vertices[i].px;
        positions[3 * i + 1] = s.vertices[i].py;
        positions[3 * i + 2] = s.vertices[i].pz;
    }
    Places p;
    p.vertices.resize(vertexCount);
    const size_t places = meshopt_generateVertexRemap(p.vertices.data(), s.indices.data(), count, positions.data(),
                                                      vertexCount, kPositionSize);
    p.positions.resize(3 * places);
    meshopt_remapVertexBuffer(p.positions.data(), positions.data(), vertexCount, kPositionSize, p.vertices.data());
    p.indices.resize(count);
    meshopt_remapIndexBuffer(p.indices.data(), s.indices.data(), count, p.vertices.data());
    return p;
}

// Which way a triangle over the places faces (not of unit length).
void facing(const Places& p, const uint32_t* corner, float f[3])
{
    const float* a = &p.positions[3 * corner[0]];
    const float* b = &p.positions[3 * corner[1]];
    const float* c = &p.positions[3 * corner[2]];
    const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    f[0] = u[1] * v[2] - u[2] * v[1];
    f[1] = u[2] * v[0] - u[0] * v[2];
    f[2] = u[0] * v[1] - u[1] * v[0];
}

// The kept triangles over the section's own vertices: at a place where
// several vertices lie, each corner takes the one whose normal is nearest
// its triangle's facing.
std::vector<uint32_t> cornersByFacing(const NuvMeshSection& s, const Places& p, std::vector<uint32_t> kept)
{
    std::vector<std::vector<uint32_t>> at(p.positions.size() / 3);
    for (uint32_t v : s.indices) {
        std::vector<uint32_t>& here = at[p.vertices[v]];
        if (std::find(here.begin(), here.end(), v) == here.end())
            here.push_back(v);
    }
    for (size_t t = 0; t < kept.size(); t += 3) {
        float f[3];
        facing(p, &kept[t], f);
        for (size_t k = t; k < t + 3; ++k) {
            const std::vector<uint32_t>& here = at[kept[k]];
            kept[k] = *std::max_element(here.begin(), here.end(), [&](uint32_t a, uint32_t b) {
                const NuvMeshVertex &va = s.vertices[a], &vb = s.vertices[b];
                return va.nx * f[0] + va.ny * f[1] + va.nz * f[2] < vb.nx * f[0] + vb.ny * f[1] + vb.nz * f[2];
            });
        }
    }
    return kept;
}

// Drops the vertices no triangle uses any more.
void dropUnused(NuvMeshSection& s)
{
    std::vector<NuvMeshVertex> used(s.vertices.size());
    used.resize(meshopt_optimizeVertexFetch(used.data(), s.indices.data(), s.indices.size(), s.vertices.data(),
                                            s.vertices.size(), sizeof(NuvMeshVertex)));
    s.vertices = std::move(used);
}

} // namespace

void NuvMeshSimplifier::simplify(NuvMeshSection& section, double error)
{
    if (section.indices.size() < 3 * kFewestTriangles || !(error > 0))
        return;
    const Places p = placesOf(section);
    const size_t placeCount = p.positions.size() / 3;
    // The library takes the error as a share of the section's size.
    const float scale = meshopt_simplifyScale(p.positions.data(), placeCount, kPositionSize);
    if (!(scale > 0))
        return;
    std::vector<uint32_t> kept(p.indices.size());
    kept.resize(meshopt_simplify(kept.data(), p.indices.data(), p.indices.size(), p.positions.data(), placeCount,
                                 kPositionSize, 0, float(error / scale), meshopt_SimplifyLockBorder, nullptr));
    if (kept.empty() || kept.size() == p.indices.size())
        return;
    section.indices = cornersByFacing(section, p, std::move(kept));
    dropUnused(section);
}
