// Meshes built in the background for the view's frames: they come out as a
// build on the spot makes them, and nodes edited or deleted while their
// builds run neither crash nor show stale shapes.
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvmeshbuilds.h"
#include "nuvnode.h"
#include "nuvnodemeshes.h"
#include "nuvoutline.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvtextelement.h"

namespace {

const double kTolerance = 1.0 / 64;

// Texts of their own words, bevelled, and shapes of several kinds.
QString documentXml(int texts)
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    for (int i = 0; i < texts; ++i)
        xml += QString("<node nodeid='%1' type='basenode' subtype='text' width='30' height='10'>"
                       "<textelement text='Word %1' type='1' depth='3' bevel='%2' bevelheight='0.3'/></node>")
                   .arg(i + 2)
                   .arg(i % 3);
    const char* shapes[] = {"ellipse", "roundrect", "concavepolygon", "arrow", "sphere", "tour"};
    for (int i = 0; i < 6; ++i)
        xml += QString("<node nodeid='%1' type='basenode' width='12' height='8' depth='3'>"
                       "<shapeelement shapetype='%2' bevel='1' bevelheight='0.5'/></node>")
                   .arg(texts + 2 + i)
                   .arg(shapes[i]);
    return xml + "</slide></presentation>";
}

// One long bevelled text, whose build reads its outline for a long while,
// among short texts and shapes drawn from outlines.
QString longTextDocumentXml(int letters, int shortTexts)
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    xml += QString("<node nodeid='2' type='basenode' subtype='text' width='200' height='100'>"
                   "<textelement text='%1' type='1' depth='3' bevel='2' bevelheight='0.2'/></node>")
               .arg(QString("Abc def ghi ").repeated(letters / 12));
    for (int i = 0; i < shortTexts; ++i)
        xml += QString("<node nodeid='%1' type='basenode' %2 width='12' height='8' depth='3'>%3</node>")
                   .arg(i + 3)
                   .arg(i % 2 ? "" : "subtype='text'")
                   .arg(i % 2 ? "<shapeelement shapetype='roundrect' bevel='1' bevelheight='0.5'/>"
                              : QString("<textelement text='Go %1' type='1' depth='2' bevel='1' "
                                        "bevelheight='0.2'/>").arg(i));
    return xml + "</slide></presentation>";
}

NuvOutline::Kind kindOf(const NuvNode* node)
{
    return node->m_pText ? NuvOutline::Text : NuvOutline::Shape;
}

qint64 triangles(const NuvNodeMeshes& meshes)
{
    qint64 count = 0;
    for (const NuvNodeMeshes::Part& part : meshes.parts())
        count += part.mesh.triangleCount();
    return count;
}

// The meshes ready for the node now; null while they are being built.
std::shared_ptr<const NuvNodeMeshes> readyMeshes(const NuvNode* node)
{
    bool pending = false;
    auto meshes = NuvNodeMeshes::ready(node, kindOf(node), kTolerance, 1, &pending);
    return pending ? nullptr : meshes;
}

} // namespace

class TestMeshBuilds : public QObject
{
    Q_OBJECT

private slots:
    void backgroundBuildsMatchBuildsOnTheSpot();
    void nodesEditedOrDeletedWhileBuilding();
    void sweepsWhileBuildsRunFreeNothingInUse();
};

void TestMeshBuilds::backgroundBuildsMatchBuildsOnTheSpot()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(documentXml(60)));
    const QVector<NuvNode*> nodes = doc.currentSlide()->m_pRoot->m_children;
    for (NuvNode* node : nodes)
        QVERIFY2(!readyMeshes(node), "a new node's meshes are left to the background");
    QTRY_VERIFY(!NuvMeshBuilds::instance().isBuilding());
    for (NuvNode* node : nodes) {
        const auto background = readyMeshes(node);
        QVERIFY(background);
        const auto onTheSpot = NuvNodeMeshes::build(node, kindOf(node), kTolerance, 1);
        QVERIFY(!onTheSpot->isEmpty());
        QCOMPARE(background->parts().size(), onTheSpot->parts().size());
        QCOMPARE(triangles(*background), triangles(*onTheSpot));
        QCOMPARE(background->box(), onTheSpot->box());
    }
}

// Builds read a copy of the node taken when they were asked for: the node
// may be edited or deleted meanwhile, and an edited node gets its new shape.
void TestMeshBuilds::nodesEditedOrDeletedWhileBuilding()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(documentXml(300)));
    NuvNode* root = doc.currentSlide()->m_pRoot;
    const QVector<NuvNode*> nodes = root->m_children;
    for (NuvNode* node : nodes)
        readyMeshes(node);
    QVERIFY(NuvMeshBuilds::instance().isBuilding());
    QVector<NuvNode*> kept;
    for (int i = 0; i < nodes.size(); ++i) {
        NuvNode* node = nodes[i];
        if (i % 3 == 0) {
            root->takeChild(node);
            delete node;
        } else if (node->m_pText) {
            node->m_pText->m_pAttribute->setAttrValue("text", "AB");
            kept.append(node);
        }
    }
    // Nodes made now may take the deleted ones' places in memory.
    QVERIFY(doc.currentSlide()->addNode(nodes.last()->getNodeXml(true), nullptr, QString(), false));
    QTRY_VERIFY(!NuvMeshBuilds::instance().isBuilding());
    for (NuvNode* node : kept) {
        std::shared_ptr<const NuvNodeMeshes> meshes = readyMeshes(node);
        if (!meshes) { // the edit came after its build was asked for
            QTRY_VERIFY(!NuvMeshBuilds::instance().isBuilding());
            meshes = readyMeshes(node);
        }
        QVERIFY(meshes);
        QCOMPARE(meshes->parts().size(), 2); // the letters of the new text
    }
}

// The view sweeps its caches after every frame that built a scene, however
// long a build on the workers takes: what a build reads stays alive until
// it lets go (run under the sanitizers, a freed outline is reported).
void TestMeshBuilds::sweepsWhileBuildsRunFreeNothingInUse()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(longTextDocumentXml(1500, 200)));
    const QVector<NuvNode*> nodes = doc.currentSlide()->m_pRoot->m_children;
    for (NuvNode* node : nodes)
        readyMeshes(node);
    QVERIFY(NuvMeshBuilds::instance().isBuilding());
    quint64 sweeps = 0;
    std::shared_ptr<const NuvNodeMeshes> background;
    while (NuvMeshBuilds::instance().isBuilding()) {
        NuvOutline::sweep();
        NuvNodeMeshes::sweep();
        ++sweeps;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Taken as soon as it is there, as a frame takes what it shows: a
        // finished mesh that nothing shows is the sweeps' to free, and on a
        // busy machine the long text may finish well before the rest.
        if (!background)
            background = readyMeshes(nodes.first());
    }
    QVERIFY(sweeps > 2);
    if (!background)
        background = readyMeshes(nodes.first());
    // The long text's build kept its letters whole.
    QVERIFY(background);
    const auto onTheSpot = NuvNodeMeshes::build(nodes.first(), NuvOutline::Text, kTolerance, 1);
    QCOMPARE(background->parts().size(), onTheSpot->parts().size());
    QCOMPARE(triangles(*background), triangles(*onTheSpot));
}

NUV_TEST_MAIN(TestMeshBuilds)
#include "tst_meshbuilds.moc"
