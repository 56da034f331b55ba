// libFuzzer target for the SVG reader: every input is written to a file,
// read as an SVG drawing, fitted into a shape's box as the "svg" shape does
// and extruded with a bevel. The sanitizers report any fault, libFuzzer any
// hang; a mesh vertex that is not finite aborts, since nothing the reader
// hands on may be.
#include "nuvattribute.h"
#include "nuvmeshbuilder.h"
#include "nuvshapeelement.h"
#include "nuvsvgdocument.h"

#include <QApplication>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unistd.h>

static QString g_path;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_svg";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    const QByteArray dir = qgetenv("TMPDIR");
    g_path = QString::fromLocal8Bit(dir.isEmpty() ? "/tmp" : dir) + QString("/fuzz_svg_%1.svg").arg(getpid());
    return 0;
}

static void checkFinite(const NuvMeshSection& section)
{
    for (const NuvMeshVertex& v : section.vertices)
        for (float f : {v.px, v.py, v.pz, v.nx, v.ny, v.nz, v.u, v.v})
            if (!std::isfinite(f))
                std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    QFile file(g_path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    std::unique_ptr<NuvSvgDocument> doc(NuvSvgDocument::load(g_path));
    if (!doc)
        return 0;
    getSVGBound(g_path);
    NuvAttribute attr;
    attr.assign({{"shapetype", "svg"}, {"svgfile", g_path}, {"width", "40"}, {"height", "30"}});
    QPainterPath outline;
    if (!NuvShapeElement::getElementPath(&attr, outline))
        return 0;
    NuvExtrudeParams params;
    params.depth = 4;
    params.bevelType = 1;
    params.bevelHeight = 0.5;
    params.tolerance = 0.05;
    const NuvMesh mesh = NuvMeshBuilder::extrude(outline, params);
    checkFinite(mesh.face);
    checkFinite(mesh.bevel);
    checkFinite(mesh.side);
    return 0;
}
