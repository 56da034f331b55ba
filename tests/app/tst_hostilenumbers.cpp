// Numbers no drawing can take, in a document and typed into the editors:
// the window opens and draws the document and exports its frame. A zero or
// tiny scale shows its object flat or not at all; a number that is not
// finite reads as its attribute's default, which the window says once.
#include "nuvapptest.h"
#include "nuvtestwatch.h"

#include "nuvtranslate.h"
#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvxmlutil.h"

#include <QClipboard>
#include <QDoubleSpinBox>

namespace {

const char* const kUnusable = "The document holds numbers the program cannot draw with";

// A white page with a green box in the middle, as a document's text.
QString documentWith(const QString& node, const QString& root = QString(),
                     const QString& size = "640:360:Pixel:72:Pixel/Inch:1")
{
    return QString("<presentation size='%1' correctaspectratio='1' "
                   "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
                   "<slide id='1' name='main' %2>%3</slide></presentation>")
        .arg(size, root, node);
}

QString box(const QString& attributes)
{
    return QString("<node nodeid='2' name='Box' type='basenode' width='24' height='24' depth='4' %1>"
                   "<shapeelement shapetype='rect' fillcolor='0,1,0'/></node>")
        .arg(attributes);
}

} // namespace

class TestHostileNumbers : public QObject, nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void documentOfHostileNumbersOpens_data();
    void documentOfHostileNumbersOpens();
    void zeroScaleShowsFlatOrNothing_data();
    void zeroScaleShowsFlatOrNothing();

private:
    bool isGreen(const QColor& c) const { return c.green() > 150 && c.red() < 100 && c.blue() < 100; }
};

void TestHostileNumbers::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    // The view is not of the document's shape, as on a user's screen.
    m_window->resize(1100, 760);
}

void TestHostileNumbers::cleanupTestCase()
{
    closeWindow();
}

void TestHostileNumbers::documentOfHostileNumbersOpens_data()
{
    QTest::addColumn<QString>("define");
    QTest::addColumn<bool>("unusable"); // holds a number that is not finite

    QTest::newRow("zero scale") << documentWith(box("scale='0,1,1'")) << false;
    QTest::newRow("tiny scale") << documentWith(box("scale='1e-30,1,1'")) << false;
    QTest::newRow("scale collapsed on two axes") << documentWith(box("scale='0,1e-30,1'")) << false;
    QTest::newRow("NaN scale") << documentWith(box("scale='nan,1,1'")) << true;
    QTest::newRow("infinite scale") << documentWith(box("scale='inf,1,1'")) << true;
    QTest::newRow("NaN position") << documentWith(box("pos='nan,0,0'")) << true;
    QTest::newRow("infinite position") << documentWith(box("pos='0,-inf,0'")) << true;
    QTest::newRow("huge position") << documentWith(box("pos='1e38,0,-1e38'")) << false;
    QTest::newRow("NaN and infinite size") << documentWith(box("width='nan' height='inf' depth='-inf'")) << true;
    QTest::newRow("zero size") << documentWith(box("width='0' height='0' depth='0'")) << false;
    QTest::newRow("zero rotation") << documentWith(box("rotate='0,0,0,0'")) << false;
    QTest::newRow("scene scaled to nothing") << documentWith(box(""), "root_scale='0,0,0'") << false;
    QTest::newRow("camera of NaN") << documentWith(box(""), "camera_pos='nan,0,nan' camera_euler='inf,0,0'") << true;
    QTest::newRow("no pixels across") << documentWith(box(""), "", "1280:0:Pixel:72:Pixel/Inch:1") << false;
    QTest::newRow("pixel aspect past any")
        << documentWith(box(""), "", "640:360:Pixel:72:Pixel/Inch:2147483648") << false;
    QTest::newRow("text of every hostile number")
        << documentWith("<node nodeid='2' type='basenode' subtype='text' width='1e38' height='nan' depth='inf' "
                        "pos='inf,1e38,nan' scale='0,1e-30,inf' rotate='nan,0,0,0'>"
                        "<textelement text='nan' font='DejaVu Sans' type='1' depth='1e38' bevel='3' "
                        "bevelheight='nan' bevelround='inf' charspace='1e38' linespace='-inf'/></node>")
        << true;
    QTest::newRow("designed shape of hostile points")
        << documentWith("<node nodeid='2' type='basenode' width='inf' height='1e38' depth='nan' scale='1e-30,1,1'>"
                        "<shapeelement shapetype='custom' bevel='2' bevelheight='1e38' "
                        "polygon0='0,0;1e38,0;nan,5;inf,-inf;5,1e38'/></node>")
        << true;
    QTest::newRow("light of NaN")
        << QString(documentWith(box(""))).replace(
               "<presentation ", "<presentation light1=\"&lt;light name='light1' color='nan,255,255' "
                                 "speccolor='inf,0,0' anglex='nan' angley='inf' enabled='1'/&gt;\" ")
        << true;
}

// The document opens, the view draws it whole, and its frame exports at the
// document's size; a number that is not finite is said once.
void TestHostileNumbers::documentOfHostileNumbersOpens()
{
    QFETCH(QString, define);
    QFETCH(bool, unusable);
    const QString file = nuvtest::sandbox().path() + "/home/numbers.kvt";
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(packXmlFrame(define)) > 0);
    out.close();

    QStringList warnings;
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile)
            return file;
        if (r.kind == NuvPromptRequest::Warning || r.kind == NuvPromptRequest::Information)
            warnings << r.text;
        return nuvtest::defaultAnswer(r);
    });
    doc()->setModified(false);
    QVERIFY2(m_window->on_open_triggered(), qPrintable(warnings.join('\n')));
    QTRY_VERIFY(view()->frameComplete());
    view()->repaint();

    QGuiApplication::clipboard()->clear();
    m_window->on_actionExport_Clipboard_triggered();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), doc()->getRenderSize());

    // The warning is queued from where the number was read.
    QTRY_COMPARE(warnings.filter(kUnusable).size(), unusable ? 1 : 0);
    view()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(warnings.filter(kUnusable).size(), unusable ? 1 : 0);
    nuvtest::installDefaultHandler();
}

void TestHostileNumbers::zeroScaleShowsFlatOrNothing_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("shown"); // the front face still shows, flat

    for (bool popup : {false, true}) {
        const char* where = popup ? "popup" : "Shape page";
        QTest::addRow("%s, X", where) << popup << "ed_ScaleX" << false;
        QTest::addRow("%s, Y", where) << popup << "ed_ScaleY" << false;
        QTest::addRow("%s, Z", where) << popup << "ed_ScaleZ" << true;
    }
}

// Typing 0 into a scale box, as one does on the way to 0.4: the object
// shows flat, facing the camera, or not at all, and the window goes on.
void TestHostileNumbers::zeroScaleShowsFlatOrNothing()
{
    QFETCH(bool, popup);
    QFETCH(QString, box);
    QFETCH(bool, shown);
    nuvtest::openDefine(*m_window, documentWith(::box("")));
    NuvNode* node = doc()->findNode(2);
    QVERIFY(node);
    view()->m_pManipulator->clearNode(true);
    view()->m_pManipulator->addNode(node, true);
    QTRY_VERIFY(view()->frameComplete());
    QVERIFY(isGreen(shownAt(node)));
    const QPoint middle = view()->nodeRect(node).center().toPoint();

    TovraProperty* panel = m_window->m_pProperty;
    NuvTranslate* translate = popup ? panel->m_pTranslatePopup : panel->findChild<NuvTranslate*>("wndTranslate");
    QVERIFY(translate);
    auto* scale = translate->findChild<QDoubleSpinBox*>(box);
    QVERIFY(scale);
    scale->selectAll();
    QTest::keyClicks(scale, "0");
    QTest::keyClick(scale, Qt::Key_Enter);
    const int axis = box.back().toLatin1() - 'X';
    QTRY_COMPARE(node->m_pAttribute->attrValue("scale", Ogre::Vector3::UNIT_SCALE)[axis], 0.0f);

    view()->repaint();
    QImage frame(view()->size(), QImage::Format_ARGB32);
    view()->grabThumbnail(frame, true);
    QCOMPARE(isGreen(frame.pixelColor(middle)), shown);
    m_window->on_actionExport_Clipboard_triggered();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), doc()->getRenderSize());
}

NUV_TEST_MAIN(TestHostileNumbers)
#include "tst_hostilenumbers.moc"
