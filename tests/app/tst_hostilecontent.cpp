// Small document files holding more than a document may: File > Open
// refuses what passes a limit and names it, and opens what is at the limit.
#include "nuvcontentfixtures.h"
#include "nuvtestenv.h"
#include "nuvtestwatch.h"
#include "nuvzlibbomb.h"

#include "tovramain.h"

#include "nuvdocumentcost.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvtextlayout.h"
#include "nuvsysutil.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QRegularExpression>

using nuvtest::answerOpenWith;
using nuvtest::zlibBomb;

namespace {

// A document of one text of count letters, each the given one.
QByteArray textOfLetters(const QString& letter, int count)
{
    return packXmlFrame("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'><node "
                        "nodeid='2' type='basenode' subtype='text' width='60' height='20'><textelement text='" +
                        letter.repeated(count) + "' font='DejaVu Sans'/></node></slide></presentation>");
}

} // namespace

class TestHostileContent : public QObject
{
    Q_OBJECT
private slots:
    void contentOverALimitIsRefused_data();
    void contentOverALimitIsRefused();
};

void TestHostileContent::contentOverALimitIsRefused_data()
{
    using nuvtest::Content;
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char* name, Content kind, int count, const QString& refusal) {
        QTest::newRow(name) << packXmlFrame(nuvtest::documentHolding(kind, count)) << refusal;
    };
    // The refusal says how much the document holds, its budget and the way
    // out; of a text far past a budget, the least it holds.
    const auto refused = [](const char* words, qint64 amount, qint64 limit) {
        return QString("The document was not opened: ") + QString(words).arg(amount).arg(limit);
    };
    const auto atLeast = [](const char* words, qint64 limit) {
        return QRegularExpression::escape(QString("The document was not opened: ") + QString(words).arg(limit))
            .replace("AMOUNT", "at least [0-9,]+");
    };
    const char* perText = "one of its texts has %L1 letters, more than %L2: split the text into several.";
    row("a million letters in one text", Content::LettersInOneText, 1000000,
        refused(perText, 1000000, NuvDocumentCost::kMaxLettersPerText));
    row("letters over the document's limit", Content::LettersInTexts, NuvContentLimits::kMaxLetters + 1,
        refused("its texts have %L1 letters in all, more than %L2: remove texts or split the document.",
                NuvDocumentCost::kMaxLetters + 1, NuvDocumentCost::kMaxLetters));
    row("a hundred thousand rectangles", Content::Objects, 100000,
        atLeast("it has AMOUNT objects, more than %L1: remove objects or split the document.",
                NuvDocumentCost::kMaxObjects));
    row("two hundred thousand slides", Content::Slides, 200000,
        atLeast("it has AMOUNT slides, more than %L1: remove slides or split the document.", NuvDocumentCost::kMaxSlides));
    row("elements crowding the markup", Content::Elements, NuvXmlGate::kMaxNodes,
        refused("it has %L1 elements and attributes, more than %L2: split it into several documents.",
                NuvXmlGate::kMaxNodes + 5, NuvXmlGate::kMaxNodes));
    row("letters at the document's limit", Content::LettersInTexts, NuvContentLimits::kMaxLetters, QString());
    row("objects at the limit", Content::Objects, NuvContentLimits::kMaxObjects, QString());
    row("slides at the limit", Content::Slides, NuvContentLimits::kMaxSlides, QString());
    row("an element of 300,000 attributes", Content::AttributesOfOneElement, 300000,
        "The document was not opened: one of its elements has more than 256 attributes: it was not written by this "
        "program.");
    row("an element at the bound of attributes", Content::AttributesOfOneElement, NuvXmlGate::kMaxAttributes, QString());
    row("1,900 objects of the most attributes", Content::ObjectsOfMostAttributes, 1900, QString());
    row("4,000 objects of the most attributes", Content::ObjectsOfMostAttributes, 4000,
        atLeast("its objects, slides and key frames have AMOUNT attributes in all, more than %L1: remove objects or "
                "key frames, or split the document.",
                NuvDocumentCost::kMaxAttributesInAll));
    row("a text shape past the letters of a text", Content::LettersInTextShape,
        NuvContentLimits::kMaxLettersPerText + 1, refused(perText, 20001, NuvDocumentCost::kMaxLettersPerText));
    row("65 fonts", Content::Fonts, 65, QString());
    // Letters count the points of their outlines: a symbol of over a
    // thousand points costs as much as hundreds of simple letters.
    const QString snowman(QChar(0x2603));
    const qint64 each = NuvTextLayout::outlinePoints(snowman, {"DejaVu Sans"}, false, false);
    const int past = int(NuvDocumentCost::kMaxGlyphPoints / each) + 1;
    QTest::newRow("letters whose outlines pass the budget of points")
        << textOfLetters(snowman, past)
        << refused("the outlines of its letters have %L1 points in all, more than %L2: use fewer letters, or letters "
                   "of simpler shapes.",
                   past * each, NuvDocumentCost::kMaxGlyphPoints);
    QTest::newRow("as many letters of simple outlines") << textOfLetters("I", past) << QString();
    QTest::newRow("a text inflating to 255 MB")
        << zlibBomb(qint64(255) << 20, "<presentation><slide><node><textelement text='")
        << NuvContentLimits::textMessage();
}

// File > Open of a small file holding more than a document may: refused
// with the message naming the limit, the file left as it was on disk and a
// document still there to work on. At the limit it opens and is shown.
void TestHostileContent::contentOverALimitIsRefused()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, refusal);
    const QString file = nuvtest::sandbox().path() + "/much.kvt";
    QVERIFY(frame.size() < 2 << 20);
    QVERIFY(writeFileSafely(file, frame));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    NuvPrompt::clearLog();
    QCOMPARE(w.on_open_triggered(), refusal.isEmpty());
    const NuvPromptRequest told = NuvPrompt::log().last();
    if (refusal.isEmpty()) {
        QCOMPARE(told.kind, NuvPromptRequest::OpenFile);
        QCOMPARE(w.m_pPresentation->m_szFile, file);
        QVERIFY(!w.m_pOgreWidget->renderImage(320, 180).isNull());
    } else {
        QCOMPARE(told.kind, NuvPromptRequest::Information);
        // Exact, or a pattern where the count stopped short of the end.
        const bool pattern = refusal.contains("at least [0-9,]+");
        if (pattern)
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(refusal)).match(told.text).hasMatch(),
                     qPrintable(told.text));
        else
            QCOMPARE(told.text, refusal);
        QVERIFY(w.m_pPresentation && w.m_pPresentation->currentSlide());
    }
    QFile reread(file);
    QVERIFY(reread.open(QIODevice::ReadOnly));
    QCOMPARE(reread.readAll(), frame);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

NUV_TEST_MAIN(TestHostileContent)
#include "tst_hostilecontent.moc"
