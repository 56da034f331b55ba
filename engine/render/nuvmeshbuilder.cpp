#include "nuvmeshbuilder.h"

int NuvMesh::triangleCount() const
{
    return int((face.indices.size() + bevel.indices.size() + side.indices.size()) / 3);
}

bool NuvMesh::isEmpty() const
{
    return face.isEmpty() && bevel.isEmpty() && side.isEmpty();
}

NuvMesh NuvMeshBuilder::extrude(const QPainterPath&, const NuvExtrudeParams&)
{
    return NuvMesh();
}

NuvMesh NuvMeshBuilder::box(double, double, double)
{
    return NuvMesh();
}

NuvMesh NuvMeshBuilder::roundBox(double, double, double, double, int)
{
    return NuvMesh();
}

NuvMesh NuvMeshBuilder::sphere(double, double, double, int)
{
    return NuvMesh();
}

NuvMesh NuvMeshBuilder::cylinder(double, double, double, int)
{
    return NuvMesh();
}

NuvMesh NuvMeshBuilder::cone(double, double, double, int)
{
    return NuvMesh();
}

NuvMesh NuvMeshBuilder::torus(double, double, double, double, int)
{
    return NuvMesh();
}

NuvMesh NuvMeshBuilder::quad(double, double)
{
    return NuvMesh();
}
