#include "nuvmeshbuilder.h"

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
