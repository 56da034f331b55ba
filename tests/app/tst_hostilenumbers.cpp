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
#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QClipboard>
#include <QDoubleSpinBox>

namespace {

const char* const kUnusable = "The document holds numbers the program cannot draw with";

// A white page with a green box in the middle beside a red one of sane
// numbers, as a document's text.
QString documentWith(const QString& node, const QString& root = QString(),
                     const QString& size = "640:360:Pixel:72:Pixel/Inch:1")
{
    const QString sane = "<node nodeid='3' name='Sane' type='basenode' width='24' height='24' depth='4' "
                         "pos='-60,0,0'><shapeelement shapetype='rect' fillcolor='1,0,0'/></node>";
    return QString("<presentation size='%1' correctaspectratio='1' "
                   "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
                   "<slide id='1' name='main' %2>%3</slide></presentation>")
        .arg(size, root, node + sane);
}

QString box(const QString& attributes, const QString& size = "width='24' height='24' depth='4'")
{
    return QString("<node nodeid='2' name='Box' type='basenode' %1 %2>"
                   "<shapeelement shapetype='rect' fillcolor='0,1,0'/></node>")
        .arg(size, attributes);
}

// A text of the numbers given.
QString text(const QString& node, const QString& element)
{
    return QString("<node nodeid='2' type='basenode' subtype='text' %1><textelement text='nan' font='DejaVu Sans' "
                   "type='1' %2/></node>")
        .arg(node, element);
}

// Why two frames differ in more than a few pixels (edges may be drawn a
// shade apart); empty when they do not.
QString howTheyDiffer(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QString("%1 x %2 instead of %3 x %4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > 40 || qAbs(p.green() - q.green()) > 40 || qAbs(p.blue() - q.blue()) > 40) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
        }
    if (differing <= a.width() * a.height() / 1000)
        return QString();
    return QString("%1 pixels differ, the first at %2, %3: %4 instead of %5")
        .arg(differing)
        .arg(first.x())
        .arg(first.y())
        .arg(a.pixelColor(first).name(), b.pixelColor(first).name());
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
    QImage copiedFrame(const QString& define, QStringList& told);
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
    // The same document with what the program makes of the hostile
    // numbers: a number that is not finite reads as its attribute's
    // default, a place or size past the scene's reach is held at it, an
    // object collapsed on an axis facing the camera shows nothing; empty
    // for the white page alone.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("unusable"); // holds a number that is not finite

    const QString sane = documentWith(box("")), saneOnly = documentWith("");
    QTest::newRow("zero scale") << documentWith(box("scale='0,1,1'")) << saneOnly << false;
    QTest::newRow("tiny scale") << documentWith(box("scale='1e-30,1,1'")) << saneOnly << false;
    QTest::newRow("scale collapsed on two axes") << documentWith(box("scale='0,1e-30,1'")) << saneOnly << false;
    QTest::newRow("NaN scale") << documentWith(box("scale='nan,1,1'")) << sane << true;
    QTest::newRow("infinite scale") << documentWith(box("scale='inf,1,1'")) << sane << true;
    QTest::newRow("NaN position") << documentWith(box("pos='nan,0,0'")) << sane << true;
    QTest::newRow("infinite position") << documentWith(box("pos='0,-inf,0'")) << sane << true;
    QTest::newRow("huge position") << documentWith(box("pos='1e38,0,-1e38'")) << documentWith(box("pos='1e5,0,-1e5'"))
                                   << false;
    QTest::newRow("NaN and infinite size") << documentWith(box("", "width='nan' height='inf' depth='-inf'"))
                                           << documentWith(box("", "")) << true;
    QTest::newRow("huge size") << documentWith(box("", "width='1e38' height='24' depth='4'"))
                               << documentWith(box("", "width='1e5' height='24' depth='4'")) << false;
    QTest::newRow("zero size") << documentWith(box("", "width='0' height='0' depth='0'")) << saneOnly << false;
    QTest::newRow("zero rotation") << documentWith(box("rotate='0,0,0,0'")) << sane << false;
    QTest::newRow("scene scaled to nothing") << documentWith(box(""), "root_scale='0,0,0'") << QString() << false;
    QTest::newRow("camera of NaN") << documentWith(box(""), "camera_pos='nan,0,nan' camera_euler='inf,0,0'") << sane
                                   << true;
    QTest::newRow("no pixels across") << documentWith(box(""), "", "1280:0:Pixel:72:Pixel/Inch:1")
                                      << documentWith(box(""), "", "1280:1:Pixel:72:Pixel/Inch:1") << false;
    QTest::newRow("pixel aspect past any") << documentWith(box(""), "", "640:360:Pixel:72:Pixel/Inch:2147483648")
                                           << documentWith(box(""), "", "640:360:Pixel:72:Pixel/Inch:4") << false;
    QTest::newRow("text of every hostile number")
        << documentWith(text("width='1e38' height='nan' depth='inf' pos='inf,1e38,nan' scale='0,1e-30,inf' "
                             "rotate='nan,0,0,0'",
                             "depth='1e38' bevel='3' bevelheight='nan' bevelround='inf' charspace='1e38' "
                             "linespace='-inf'"))
        << documentWith(text("width='1e5'", "depth='1e38' bevel='3' charspace='1e38'")) << true;
    QTest::newRow("designed shape of hostile points")
        << documentWith("<node nodeid='2' type='basenode' width='inf' height='1e38' depth='nan' scale='1e-30,1,1'>"
                        "<shapeelement shapetype='custom' bevel='2' bevelheight='1e38' "
                        "polygon0='0,0;1e38,0;nan,5;inf,-inf;5,1e38'/></node>")
        << saneOnly << true;
    QTest::newRow("light of NaN")
        << QString(sane).replace("<presentation ",
                                 "<presentation light1=\"&lt;light name='light1' color='nan,255,255' "
                                 "speccolor='inf,0,0' anglex='nan' angley='inf' enabled='1'/&gt;\" ")
        << sane << true;
}

// The document opens, the view draws it whole, and its frame exports at the
// document's size as the document with the fall-backs of its numbers does:
// the sane object where it should be, the hostile one as its fall-backs
// give it. A number that is not finite is said once.
void TestHostileNumbers::documentOfHostileNumbersOpens()
{
    QFETCH(QString, define);
    QFETCH(QString, shown);
    QFETCH(bool, unusable);
    QStringList warnings;
    const QImage hostile = copiedFrame(define, warnings);
    QCOMPARE(hostile.size(), doc()->getRenderSize());
    // The warning is queued from where the number was read.
    QTRY_COMPARE(warnings.filter(kUnusable).size(), unusable ? 1 : 0);
    view()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(warnings.filter(kUnusable).size(), unusable ? 1 : 0);

    QStringList saneWarnings;
    QImage expected(hostile.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    if (!shown.isEmpty())
        expected = copiedFrame(shown, saneWarnings);
    QVERIFY2(saneWarnings.filter(kUnusable).isEmpty(), qPrintable(saneWarnings.join('\n')));
    const QString why = howTheyDiffer(hostile, expected);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    nuvtest::installDefaultHandler();
}

// Opens the document as a user does, and copies its frame to the
// clipboard; the warnings and informations told go to told.
QImage TestHostileNumbers::copiedFrame(const QString& define, QStringList& told)
{
    const QString file = nuvtest::sandbox().path() + "/home/numbers.kvt";
    if (!writeFileSafely(file, packXmlFrame(define)))
        return QImage();
    NuvPrompt::setHandler([&told, file](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile)
            return file;
        if (r.kind == NuvPromptRequest::Warning || r.kind == NuvPromptRequest::Information)
            told << r.text;
        return nuvtest::defaultAnswer(r);
    });
    doc()->setModified(false);
    if (!m_window->on_open_triggered())
        return QImage();
    if (!QTest::qWaitFor([this] { return view()->frameComplete(); }, nuvtest::kPatienceMs))
        return QImage();
    view()->repaint();
    QGuiApplication::clipboard()->clear();
    m_window->on_actionExport_Clipboard_triggered();
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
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
