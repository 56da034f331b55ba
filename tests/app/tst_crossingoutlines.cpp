// Documents whose shape outline crosses itself millions of times, as an SVG
// drawing or as a designed polygon: they open, the window keeps answering,
// the shape is left out and the user is told once why.
#include "nuvtestenv.h"
#include "nuvtestwatch.h"

#include "tovramain.h"

#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QElapsedTimer>
#include <cmath>

namespace {

using nuvtest::answerOpenWith;
using nuvtest::warnings;

// The star polygon {3001/700}: 3,001 points round a circle, each joined to
// the 700th next, crossing itself about 2.1 million times.
QVector<QPointF> star()
{
    QVector<QPointF> points;
    for (int i = 0; i < 3001; ++i) {
        const double a = 2 * M_PI * double(i) * 700 / 3001;
        points << QPointF(50 + 45 * std::sin(a), 50 - 45 * std::cos(a));
    }
    return points;
}

QString svgDrawing()
{
    QString list;
    for (const QPointF& p : star())
        list += QString("%1,%2 ").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><polygon points='" + list.trimmed()
           + "'/></svg>";
}

QString designedPolygon()
{
    QStringList list;
    for (const QPointF& p : star())
        list << QString("%1,%2").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
    return list.join(';');
}

QString documentWith(const QString& shape)
{
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>"
                   "<node nodeid='2' name='Star' type='basenode' width='30' height='30' depth='2' animatestyle='0' "
                   "shapeelement=\"%1\"/></slide></presentation>")
        .arg(escape(shape));
}

} // namespace

class TestCrossingOutlines : public QObject
{
    Q_OBJECT
private slots:
    void shapeIsLeftOutAndTold_data();
    void shapeIsLeftOutAndTold();
};

void TestCrossingOutlines::shapeIsLeftOutAndTold_data()
{
    QTest::addColumn<QString>("shape");
    const QString svg = nuvtest::sandbox().path() + "/star.svg";
    QVERIFY(writeFileSafely(svg, svgDrawing().toUtf8()));
    QTest::newRow("SVG drawing") << "<element shapetype='svg' svgfile='" + escape(svg) + "'/>";
    QTest::newRow("designed polygon") << "<element shapetype='custom' polygon0='" + designedPolygon() + "'/>";
}

void TestCrossingOutlines::shapeIsLeftOutAndTold()
{
    QFETCH(QString, shape);
    const QString file = nuvtest::sandbox().path() + "/star.kvt";
    QVERIFY(writeFileSafely(file, packXmlFrame(documentWith(shape))));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    NuvPrompt::clearLog();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(w.on_open_triggered());
    NuvNode* node = w.m_pPresentation->currentSlide()->m_pRoot->m_children.value(0);
    QVERIFY(node);
    const QImage shown = w.m_pOgreWidget->renderImage(640, 360);
    // The message comes once the paint is over.
    QTRY_COMPARE(warnings().size(), 1);
    QVERIFY2(warnings().first().contains(QLocale().toString(10000)), qPrintable(warnings().first()));
    // Far above what opening and drawing take on a loaded machine: the
    // outline held the window for good.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString("%1 ms").arg(clock.elapsed())));

    // Nothing of the shape is drawn, and drawing again tells no more.
    node->setVisible(false);
    QCOMPARE(w.m_pOgreWidget->renderImage(640, 360), shown);
    node->setVisible(true);
    w.m_pOgreWidget->renderImage(640, 360);
    QTest::qWait(200);
    QCOMPARE(warnings().size(), 1);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

NUV_TEST_MAIN(TestCrossingOutlines)
#include "tst_crossingoutlines.moc"
