#include "nuvtestenv.h"

#include "nuvmeshbuilds.h"
#include "nuvnode.h"
#include "nuvnodemeshes.h"
#include "nuvpresentation.h"
#include "nuvshutdown.h"
#include "nuvslide.h"

// Once the program starts to end, mesh builds under way end without their
// meshes and no new build starts, so nothing is left building for an
// ending program to wait for. The end cannot be undone, so it has a test
// program of its own.
class TestMeshBuildShutdown : public QObject
{
    Q_OBJECT
private slots:
    void nothingStaysBuildingOnceTheProgramEnds();
};

namespace {

QString documentXml(int texts)
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    for (int i = 0; i < texts; ++i)
        xml += QString("<node nodeid='%1' type='basenode' subtype='text' width='30' height='10'>"
                       "<textelement text='Word %1' type='1' depth='3' bevel='1' bevelheight='0.3'/></node>")
                   .arg(i + 2);
    return xml + "</slide></presentation>";
}

bool requestMeshes(const NuvNode* node)
{
    bool pending = false;
    NuvNodeMeshes::ready(node, NuvOutline::Text, 1.0 / 64, 1, &pending);
    return pending;
}

} // namespace

void TestMeshBuildShutdown::nothingStaysBuildingOnceTheProgramEnds()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(documentXml(40)));
    const QVector<NuvNode*> nodes = doc.currentSlide()->m_pRoot->m_children;
    NuvMeshBuilds& builds = NuvMeshBuilds::instance();
    for (int i = 0; i < nodes.size() / 2; ++i)
        requestMeshes(nodes[i]);
    QVERIFY(builds.isBuilding());
    NuvShutdown::begin();
    // Asked while the end is under way, as a last frame may.
    for (int i = nodes.size() / 2; i < nodes.size(); ++i)
        requestMeshes(nodes[i]);
    QTRY_VERIFY_WITH_TIMEOUT(!builds.isBuilding(), nuvtest::kPatienceMs);
    for (const NuvNode* node : nodes)
        QVERIFY(!builds.isBuilding(node, NuvOutline::Text));
}

NUV_TEST_MAIN(TestMeshBuildShutdown)
#include "tst_meshbuildshutdown.moc"
