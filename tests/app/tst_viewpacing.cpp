#include "nuvapptest.h"

#include "kvttoolbar.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"

#include <QToolButton>

#include <algorithm>

namespace {

// Two lines of 3D text that turn once, for two seconds, when played.
QString twoLines()
{
    const QString background = "<node type='backgroundnode' backgroundtype='color' backgroundcolor='0,0,0,1'/>";
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' name='main'>"
                   "<node nodeid='2' name='Title' type='basenode' subtype='text' width='60' height='30' "
                   "animatestyle='1' animatelen='2'>"
                   "<textelement text='Two&#10;lines' font='DejaVu Sans' fontsize='200' type='1' depth='4' "
                   "fillcolor='1,0,0'/></node>"
                   "</slide></presentation>")
        .arg(escape(background));
}

struct Window : nuvtest::DocumentWindow
{
    Window() : DocumentWindow(twoLines(), 2) {}
    QOgreGLWidget* view() { return main->m_pOgreWidget; }
    quint64 frames() { return view()->framesRendered(); }

    // Lets the view catch up with what changed, then says whether it stays
    // at rest for a while: no frame rendered while the pacing timer runs.
    bool rests()
    {
        if (!QTest::qWaitFor([&] { return !view()->frameDue(); }, nuvtest::kPatienceMs))
            return false;
        QTest::qWait(100);
        const quint64 before = frames();
        const qint64 paced = main->m_nextFrameTime;
        QTest::qWait(400);
        // The pacing timer has run meanwhile, however busy the machine.
        if (!QTest::qWaitFor([&] { return main->m_nextFrameTime > paced; }, nuvtest::kPatienceMs))
            return false;
        return frames() == before;
    }
};

} // namespace

class TestViewPacing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void changesRenderThenViewRests_data();
    void changesRenderThenViewRests();
    void playbackRendersUntilItEnds();
    void savingUnchangedViewRendersNothing();
};

void TestViewPacing::init()
{
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestViewPacing::changesRenderThenViewRests_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("edit") << "edit";
    QTest::newRow("selection") << "selection";
    QTest::newRow("resize") << "resize";
    QTest::newRow("light editing") << "light editing";
}

// At rest the view renders nothing; a change renders soon after, and then
// the view rests again.
void TestViewPacing::changesRenderThenViewRests()
{
    QFETCH(QString, change);
    Window w;
    QVERIFY(w.ready);
    QVERIFY(w.rests());

    const quint64 before = w.frames();
    if (change == "edit")
        w.node(2)->m_pText->m_pAttribute->setAttrValue("fillcolor", "0,1,0");
    else if (change == "selection")
        w.select({2});
    else if (change == "resize")
        w.main->resize(w.main->width() - 80, w.main->height() - 40);
    else
        w.m()->setEditLight(true);
    QTRY_VERIFY_WITH_TIMEOUT(w.frames() > before, nuvtest::kPatienceMs);
    QVERIFY(w.rests());

    if (change == "edit") {
        QImage shown(w.view()->size(), QImage::Format_ARGB32);
        w.view()->grabThumbnail(&shown, true);
        int green = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                green += qGreen(shown.pixel(x, y)) > 150 && qRed(shown.pixel(x, y)) < 60;
        QVERIFY2(green > 500, "the edited colour shows");
    }
}

// Playback renders frame after frame until the animation ends by itself;
// then the view rests, showing the last time.
void TestViewPacing::playbackRendersUntilItEnds()
{
    Window w;
    QVERIFY(w.ready);
    QVERIFY(w.rests());
    auto* play = nuvtest::formWidget<QToolButton>(*w.main->m_pToolbar, "btn_play");
    NuvSlide* slide = w.doc()->currentSlide();

    // The times the slide shows while it plays; how many depends on how
    // busy the machine is, not whether they rise to the end.
    QVector<float> shown;
    connect(slide, &NuvSlide::curposChanged, [&](float t) { shown.append(t); });
    const quint64 before = w.frames();
    play->click();
    QVERIFY(slide->m_bPlaying);
    QTRY_VERIFY_WITH_TIMEOUT(!slide->m_bPlaying, nuvtest::kPatienceMs);
    QVERIFY2(w.frames() >= before + 5, qPrintable(QString::number(w.frames() - before)));
    QVERIFY2(shown.size() >= 5, qPrintable(QString::number(shown.size())));
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QCOMPARE(shown.last(), slide->getAnimateLength());
    QVERIFY(w.rests());
    QVERIFY(!play->isChecked());
}

// Saving waits for the view to show the frame it keeps as the document's
// picture; a view that shows it already renders nothing.
void TestViewPacing::savingUnchangedViewRendersNothing()
{
    Window w;
    QVERIFY(w.ready);
    w.m()->clearNode(true);
    QVERIFY(w.rests());
    const QString path = nuvtest::sandbox().path() + "/rest.kvt";

    const quint64 before = w.frames();
    QVERIFY(w.main->savePresentationFile(path));
    QCOMPARE(w.frames(), before);

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString xml = unpackXmlFrame(saved.readAll());
    NuvPresentation reread(nullptr);
    QVERIFY(reread.initialize(xml));
    QVERIFY(reread.findNode(2));
    // The picture of the view went in all the same.
    QVERIFY(xml.contains(QRegularExpression("<icon>[^<]{100,}</icon>")));
}

NUV_TEST_MAIN(TestViewPacing)
#include "tst_viewpacing.moc"
