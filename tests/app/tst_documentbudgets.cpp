// What a document makes in total, against the budgets of its cost: items
// each small enough on their own, named past a budget all together, refuse
// the document with the budget's message. Pictures and videos, which are
// shown smaller or share the media memory, pass no budget.
#include "nuvcontentfixtures.h"
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"
#include "nuvtestwatch.h"

#include "kvttexttoolbar.h"
#include "tovramain.h"
#include "ui_kvttexttoolbar.h"

#include "nuvattribute.h"
#include "nuvdocumentcost.h"
#include "nuvmanipulator.h"
#include "nuvtextelement.h"
#include "nuvtextnodeeditor.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsvgdocument.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <cmath>

using nuvtest::told;

namespace {

using Cost = NuvDocumentCost;

QString folder()
{
    const QString path = nuvtest::sandbox().path() + "/budget-media";
    QDir().mkpath(path);
    return path;
}

// A star of points corners, each edge reaching step corners on: every edge
// crosses 2 (step - 1) others.
bool writeStar(const QString& path, int points, int step)
{
    QStringList corners;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * (i * step % points) / points;
        corners << QString("%1,%2").arg(500 + 480 * std::cos(a), 0, 'f', 3).arg(500 + 480 * std::sin(a), 0, 'f', 3);
    }
    return writeFileSafely(path, QString("<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='1000'>"
                                         "<polygon points='%1'/></svg>")
                                     .arg(corners.join(' '))
                                     .toUtf8());
}

// A document of objects in a row, each built from one node define with
// "%1" replaced by the object's media path.
QString documentOf(const QStringList& paths, const QString& define)
{
    QString nodes;
    for (int i = 0; i < paths.size(); ++i)
        nodes += QString(define).replace("%1", escape(paths[i])).replace("%id", QString::number(i + 2))
                     .replace("%x", QString::number(i % 10 * 6 - 27));
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>" + nodes
           + "</slide></presentation>";
}

const char* const kSvgShape = "<node nodeid='%id' type='basenode' width='10' height='10' depth='1' pos='%x,0,0' "
                              "animatestyle='0' shapeelement=\"&lt;element shapetype='svg' svgfile='%1'/&gt;\"/>";
const char* const kPicture = "<node nodeid='%id' type='imagenode' image='%1' width='5' height='5' pos='%x,0,0'/>";
const char* const kVideo = "<node nodeid='%id' type='videonode' video='%1' width='5' height='5' pos='%x,0,0'/>";

// A document of that many empty groups, each an object.
QString groups(int count)
{
    QString nodes;
    for (int i = 0; i < count; ++i)
        nodes += QString("<node nodeid='%1' type='groupnode'/>").arg(i + 2);
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>" + nodes
           + "</slide></presentation>";
}

// A document of texts, the last one current in the tests: each given its
// letters and font.
QString texts(const QVector<QPair<int, QString>>& letterCountsAndFonts)
{
    QString nodes;
    for (int i = 0; i < letterCountsAndFonts.size(); ++i)
        nodes += QString("<node nodeid='%1' type='basenode' subtype='text' width='40' height='10' pos='0,%2,0' "
                         "animatestyle='0'><textelement text='%3' font='%4' type='0'/></node>")
                     .arg(i + 2)
                     .arg(i * 12 - 30)
                     .arg(QString(letterCountsAndFonts[i].first, 'A'), escape(letterCountsAndFonts[i].second));
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>" + nodes
           + "</slide></presentation>";
}

int share(qint64 budget)
{
    return int(budget * 95 / 100);
}

// A document at 95 % of every budget at once, all of it on the first slide
// but for the empty slides after it: one long text, texts in fonts no
// system has, texts of snowmen that bring the letters' points to their
// share, shapes of a drawing that crosses itself, designed polygons, key
// frames, an element of nearly as many attributes as one may have, boxes
// whose attributes make up those in all, markup no reader keeps, and a
// comment that brings the text to its share of a document file's size.
QString documentNearEveryBudget(const QString& star, qint64 starCrossings, int starPoints)
{
    const int slides = share(Cost::kMaxSlides);
    QString nodes;
    int objects = 0, keyFrames = 0;
    // The root's size, and each slide's id and name.
    qint64 attributes = 1 + 2 * slides;
    // An object of its own attributes and one element within; each a hair
    // wider than the one before, so that no two share a mesh.
    const auto node = [&](const QString& attrs, const QString& inner, int attributesGiven) {
        ++objects;
        attributes += 5 + attributesGiven;
        nodes += QString("<node nodeid='%1' width='%2' height='2' pos='%3,%4,0' animatestyle='0' %5>%6</node>")
                     .arg(objects + 1)
                     .arg(4 + objects / 10000.0)
                     .arg(objects % 50 * 2 - 50)
                     .arg(objects / 50 % 40 - 20)
                     .arg(attrs, inner);
    };
    const auto text = [&](const QString& letters, const QString& font) {
        node("type='basenode' subtype='text'",
             QString("<textelement text='%1' type='1' depth='4' font='%2'/>").arg(letters, font), 2 + 4);
    };
    const auto extra = [](int count, char name) {
        QString out;
        for (int k = 0; k < count; ++k)
            out += QString(" %1%2='%3'").arg(name).arg(k).arg(k % 10);
        return out;
    };
    const QString snowman(QChar(0x2603));
    text(QString(share(Cost::kMaxLettersPerText), 'I'), "DejaVu Sans");
    const int each = 25, fonts = share(Cost::kMaxFonts), snowmen = 85;
    for (int k = 0; k < fonts; ++k)
        text(QString(each, 'I'), QString("Missing Family %1").arg(k));
    for (int k = 0; k < snowmen; ++k)
        text(snowman.repeated(each), "DejaVu Sans");
    for (int left = share(Cost::kMaxLetters) - share(Cost::kMaxLettersPerText) - (fonts + snowmen) * each; left > 0;
         left -= each)
        text(QString(qMin(left, each), 'I'), "DejaVu Sans");
    const int stars = int(share(Cost::kMaxCrossings) / starCrossings);
    for (int k = 0; k < stars; ++k)
        node("type='basenode'", QString("<shapeelement shapetype='svg' svgfile='%1'/>").arg(escape(star)), 1 + 2);
    const int polygonPoints = share(Cost::kMaxOutlinePoints) - stars * starPoints, polygons = 10;
    for (int k = 0; k < polygons; ++k)
        node("type='basenode'",
             QString("<shapeelement shapetype='custom' polygon0='%1'/>")
                 .arg(nuvtest::circlePolygon(polygonPoints / polygons + (k < polygonPoints % polygons))),
             1 + 2);
    for (int k = 0; k < share(Cost::kMaxKeyFrames) / 500; ++k) {
        QString keys;
        for (int f = 0; f < 500; ++f)
            keys += QString("<keyframe keypos='%1' pos='%2,0,0'/>").arg(f / 100.0).arg(f % 40 - 20);
        keyFrames += 500;
        node("type='basenode'", "<shapeelement shapetype='rect'/>" + keys, 1 + 1 + 500 * 2);
    }
    const int crowded = share(NuvXmlGate::kMaxAttributes) - 6;
    node("type='basenode'" + extra(crowded, 'x'), "<shapeelement shapetype='rect'/>", 1 + crowded + 1);
    const int boxes = share(Cost::kMaxObjects) - objects;
    const qint64 perBox = (share(Cost::kMaxAttributesInAll) - attributes) / boxes - 5 - 1 - 1;
    for (int k = 0; k < boxes; ++k)
        node("type='basenode'" + extra(int(perBox), 'x'), "<shapeelement shapetype='rect'/>", 1 + int(perBox) + 1);
    QString empty;
    for (int k = 1; k < slides; ++k)
        empty += QString("<slide id='%1' name='s'/>").arg(k + 1);
    // Elements and attributes, each a node of the text's tree.
    qint64 markup = 1 + slides + 2 * objects + keyFrames + attributes;
    QString pads;
    const QString pad = "<pad" + extra(240, 'a') + "/>";
    for (; markup + 241 <= share(NuvXmlGate::kMaxNodes); markup += 241)
        pads += pad;
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>" + nodes +
                  "</slide>" + pads + empty + "</presentation>";
    const int room = int(share(kMaxFrameText) - xml.toUtf8().size() - 7);
    return xml.insert(xml.size() - int(strlen("</presentation>")), "<!--" + QString(room, ' ') + "-->");
}

void trigger(TovraMain& w, const QString& text)
{
    for (QAction* a : w.m_pOgreWidget->m_pManipulator->m_pEditMenu->actions())
        if (a->text() == text)
            a->trigger();
}

} // namespace

class TestDocumentBudgets : public QObject
{
    Q_OBJECT
private slots:
    void drawingNamedPastTheBudgetIsRefused_data();
    void drawingNamedPastTheBudgetIsRefused();
    void manyMediaFilesOpen_data();
    void manyMediaFilesOpen();
    void pasteStopsAtTheBudget_data();
    void pasteStopsAtTheBudget();
    void typingStopsAtTheBudget_data();
    void typingStopsAtTheBudget();
    void typedFontStopsAtTheBudget();
    void nearEveryBudgetTogether();

private:
    // File > Open of a document of that text in a shown window: whether it
    // opened; refusal is what the window said when it did not.
    bool open(TovraMain& w, const QString& xml, QString& refusal);
};

bool TestDocumentBudgets::open(TovraMain& w, const QString& xml, QString& refusal)
{
    const QString file = nuvtest::sandbox().path() + "/budget.kvt";
    if (!writeFileSafely(file, packXmlFrame(xml)))
        return false;
    nuvtest::answerOpenWith(file);
    NuvPrompt::clearLog();
    const bool opened = w.on_open_triggered();
    refusal = opened || NuvPrompt::log().isEmpty() ? QString() : NuvPrompt::log().last().text;
    return opened;
}

void TestDocumentBudgets::drawingNamedPastTheBudgetIsRefused_data()
{
    QTest::addColumn<bool>("pastTheBudget");
    QTest::newRow("shapes past the budget of crossings") << true;
    QTest::newRow("two shapes") << false;
}

// A drawing that crosses itself a couple of thousand times, well within
// what one shape may, named by as many shapes as take the document past
// its budget of crossings: refused, naming that budget. Two such shapes
// open and are drawn.
void TestDocumentBudgets::drawingNamedPastTheBudgetIsRefused()
{
    QFETCH(bool, pastTheBudget);
    const QString star = folder() + "/star.svg";
    QVERIFY(writeStar(star, 101, 21));
    const auto drawing = NuvSvgDocument::shared(star);
    QVERIFY(drawing && drawing->crossings() > 1000);
    const int shapes = pastTheBudget ? int(Cost::kMaxCrossings / drawing->crossings()) + 1 : 2;
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    QTRY_VERIFY(w->m_pPresentation != nullptr);
    QString refusal;
    QCOMPARE(open(*w, documentOf(QVector<QString>(shapes, star).toList(), kSvgShape), refusal), !pastTheBudget);
    if (pastTheBudget) {
        QCOMPARE(refusal, QString("The document was not opened: the outlines of its drawings cross themselves %L1 "
                                  "times in all, more than %L2: use simpler drawings, or fewer shapes that show them.")
                              .arg(shapes * drawing->crossings())
                              .arg(Cost::kMaxCrossings));
    } else {
        NuvSlide* slide = w->m_pPresentation->currentSlide();
        QCOMPARE(slide->m_pRoot->m_children.size(), shapes);
        const QImage shown = w->m_pOgreWidget->renderImage(320, 180);
        for (NuvNode* node : slide->m_pRoot->m_children)
            node->setVisible(false);
        QVERIFY(shown != w->m_pOgreWidget->renderImage(320, 180));
    }
    w->m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

void TestDocumentBudgets::manyMediaFilesOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("pictures of the largest size shown, each a file") << "picture" << 6;
    QTest::newRow("nine videos, each a file") << "video" << 9;
}

// Pictures are shown as large as memory affords and videos share the media
// memory, so neither is counted against a budget: a document of many
// large pictures or of nine videos opens with all its objects.
void TestDocumentBudgets::manyMediaFilesOpen()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    const bool picture = kind == "picture";
    const int side = 4096;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder() + QString("/%1%2.%3").arg(kind).arg(i).arg(picture ? "png" : "mp4");
        if (!QFile::exists(path))
            QVERIFY(picture ? writeFileSafely(path, nuvtest::plainPng(QSize(side, side), QColor(200, 40, 40 + i)))
                            : nuvtest::writeTestVideo(path));
        paths << path;
    }
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    QTRY_VERIFY(w->m_pPresentation != nullptr);
    QString refusal;
    QVERIFY2(open(*w, documentOf(paths, picture ? kPicture : kVideo), refusal), qPrintable(refusal));
    QCOMPARE(w->m_pPresentation->currentSlide()->m_pRoot->m_children.size(), count);
    w->m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

void TestDocumentBudgets::pasteStopsAtTheBudget_data()
{
    QTest::addColumn<int>("objects");
    QTest::newRow("twice as many, past the budget") << Cost::kMaxObjects / 2 + 1;
    QTest::newRow("twice as many, at the budget") << Cost::kMaxObjects / 2;
}

// Select All, Copy and Paste from the Edit menu of a document of objects:
// when the copies would take it past the budget of objects nothing is
// pasted, the document stays as it was and the user is told which budget;
// up to the budget everything is pasted.
void TestDocumentBudgets::pasteStopsAtTheBudget()
{
    QFETCH(int, objects);
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    QTRY_VERIFY(w->m_pPresentation != nullptr);
    QString refusal;
    QVERIFY(open(*w, groups(objects), refusal));
    const bool past = 2 * objects > Cost::kMaxObjects;
    NuvPrompt::clearLog();
    trigger(*w, "Select All");
    trigger(*w, "Copy");
    trigger(*w, "Paste");
    NuvSlide* slide = w->m_pPresentation->currentSlide();
    QCOMPARE(slide->m_pRoot->m_children.size(), past ? objects : 2 * objects);
    QCOMPARE(w->m_pPresentation->m_bModified, !past);
    const QString refused = QString("Nothing was pasted: the document would have %L1 objects, more than %L2: remove "
                                    "objects or split the document.")
                                .arg(2 * objects)
                                .arg(Cost::kMaxObjects);
    QCOMPARE(told(), past ? QStringList{refused} : QStringList());
    w->m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

void TestDocumentBudgets::typingStopsAtTheBudget_data()
{
    QTest::addColumn<int>("othersLetters");
    QTest::addColumn<int>("ownLetters");
    QTest::addColumn<QString>("told");
    const int perText = Cost::kMaxLettersPerText;
    QTest::newRow("the letters of a text")
        << 0 << perText - 5
        << QString("The text was kept as it was: a text would have %L1 letters, more than %L2: split the text into "
                   "several.")
               .arg(perText + 1)
               .arg(perText);
    QTest::newRow("the letters of the document")
        << Cost::kMaxLetters - 5000 << 5000 - 5
        << QString("The text was kept as it was: the document's texts would have %L1 letters in all, more than %L2: "
                   "remove texts or split the document.")
               .arg(Cost::kMaxLetters + 1)
               .arg(Cost::kMaxLetters);
}

// Typing into a text in the view, letter by letter past a budget of
// letters: the letters up to the budget are taken, the ones past it are
// not, the user is told once, and Enter writes the text as it stood at the
// budget.
void TestDocumentBudgets::typingStopsAtTheBudget()
{
    QFETCH(int, othersLetters);
    QFETCH(int, ownLetters);
    QFETCH(QString, told);
    QVector<QPair<int, QString>> content;
    for (int left = othersLetters; left > 0; left -= Cost::kMaxLettersPerText)
        content.append({qMin(left, int(Cost::kMaxLettersPerText)), "DejaVu Sans"});
    content.append({ownLetters, "DejaVu Sans"});
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    QTRY_VERIFY(w->m_pPresentation != nullptr);
    QString refusal;
    QVERIFY(open(*w, texts(content), refusal));
    NuvManipulator* m = w->m_pOgreWidget->m_pManipulator;
    NuvNode* node = w->m_pPresentation->findNode(content.size() + 1);
    m->selectNodes({node}, true);
    m->editNode();
    NuvTextNodeEditor* editor = m->textEditor();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    NuvPrompt::clearLog();
    QTest::keyClicks(editor, "BCDEFGHIJK");
    const int room = 5;
    QCOMPARE(editor->toPlainText(), QString(ownLetters, 'A') + QString("BCDEFGHIJK").left(room));
    QCOMPARE(::told(), QStringList{told});
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(node->m_pText->m_pAttribute->attrValue("text", ""), QString(ownLetters, 'A') + "BCDEF");
    w->m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

// Typing a family into the text bar's font box for a text whose font
// another text shares, in a document that uses as many fonts as it may:
// each letter would make one font more, so none is written, and the user
// is told once; the text keeps its font.
void TestDocumentBudgets::typedFontStopsAtTheBudget()
{
    QVector<QPair<int, QString>> content;
    for (int i = 0; i < Cost::kMaxFonts; ++i)
        content.append({2, QString("Family %1").arg(i)});
    content.append({2, "Family 0"});
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    QTRY_VERIFY(w->m_pPresentation != nullptr);
    QString refusal;
    QVERIFY(open(*w, texts(content), refusal));
    NuvNode* node = w->m_pPresentation->findNode(content.size() + 1);
    w->m_pOgreWidget->m_pManipulator->selectNodes({node}, true);
    QLineEdit* edit = w->m_pTextToolbar->ui->fontComboBox->lineEdit();
    edit->selectAll();
    NuvPrompt::clearLog();
    QTest::keyClicks(edit, "Other");
    QCOMPARE(node->m_pText->m_pAttribute->attrValue("font", ""), QString("Family 0"));
    QCOMPARE(told(), QStringList{QString("Nothing was changed: the document's texts would use %L1 fonts, more than %L2: "
                                         "use fewer fonts.")
                                     .arg(Cost::kMaxFonts + 1)
                                     .arg(Cost::kMaxFonts)});
    QVERIFY(!w->m_pPresentation->m_bModified);
    // A text whose font no other shares takes a typed family as before.
    NuvNode* alone = w->m_pPresentation->findNode(3);
    w->m_pOgreWidget->m_pManipulator->selectNodes({alone}, true);
    w->m_pTextToolbar->ui->fontComboBox->setEditText("Family X");
    QCOMPARE(alone->m_pText->m_pAttribute->attrValue("font", ""), QString("Family X"));
    w->m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

// A document under 2 MB at 95 % of every budget is past their sum, the work
// of the whole document: File > Open refuses it with how long it would
// take or how much it would hold, whichever its count passes first, the
// kinds that cost the most of it and the way out, the window
// answering while it is counted, and the document there before stays.
void TestDocumentBudgets::nearEveryBudgetTogether()
{
    const QString star = folder() + "/crossed.svg";
    QVERIFY(writeStar(star, 139, 69));
    const auto drawing = NuvSvgDocument::shared(star);
    QVERIFY(drawing && drawing->crossings() > 9000);
    const QString xml = documentNearEveryBudget(star, drawing->crossings(), drawing->outline().elementCount());
    const QString file = nuvtest::sandbox().path() + "/near every budget.kvt";
    QVERIFY(writeFileSafely(file, packXmlFrame(xml)));
    QVERIFY(QFileInfo(file).size() < 2 << 20);
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    QTRY_VERIFY(w->m_pPresentation != nullptr);
    const NuvPresentation* before = w->m_pPresentation;
    nuvtest::answerOpenWith(file);
    NuvPrompt::clearLog();
    bool opening = true;
    nuvtest::Ticker ticker([&opening] { return opening; });
    QVERIFY(!w->on_open_triggered());
    opening = false;
    QVERIFY2(ticker.ticks > 0, "the window stood still while the document was counted");
    const QStringList said = told();
    QCOMPARE(said.size(), 1);
    const QRegularExpression sum(
        "^The document was not opened: it would (take (about|at least) [0-9.,]+ s to open, more than the 7 s a "
        "document may take; [0-9.,]+ s of it for [0-9,]+ [a-z' ]+ and [0-9.,]+ s for|hold (about|at least) [0-9.,]+ "
        "MB once open, more than the 800 MB a document may hold; [0-9.,]+ MB of it for [0-9,]+ [A-Za-z' ]+ and "
        "[0-9.,]+ MB for) [0-9,]+ [a-z' ]+: [a-z ,]+\\.$");
    QVERIFY2(sum.match(said.first()).hasMatch(), qPrintable(said.first()));
    QCOMPARE(w->m_pPresentation, before);
    nuvtest::installDefaultHandler();
}

NUV_TEST_MAIN(TestDocumentBudgets)
#include "tst_documentbudgets.moc"
