// Every way a user changes a document counts it against the same budgets
// as opening it does: an edit that would take the document past one is
// taken back, the user is told why in words written out here, and what the
// program then saves opens again. Edits up to the budget go through.
#include "nuvapptest.h"
#include "nuvtestenv.h"
#include "nuvtesttimeline.h"
#include "nuvtestwatch.h"

#include "hoxanimator.h"
#include "kvttoolbar.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_hoxanimator.h"
#include "ui_kvttoolbar.h"

#include "nuvattribute.h"
#include "nuvdocumentcost.h"
#include "nuvinternaltree.h"
#include "nuvkeyframe.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvtextnodeeditor.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDomDocument>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

using nuvtest::told;

namespace {

using Cost = NuvDocumentCost;

// Made-up values (an element may hold any, up to
// NuvXmlGate::kMaxAttributes) named by prefix.
QString madeUp(const QString& prefix, int count)
{
    QString values;
    for (int i = 0; i < count; ++i)
        values += QString(" %1%2='0'").arg(prefix).arg(i);
    return values;
}

// A rectangle of that id and place, carrying its own values and made-up
// ones, its shape made-up ones of its own, keyed by keys.
QString rectangle(int id, int x, int extraValues, int extraShapeValues = 0, const QString& keys = QString())
{
    return QString("<node nodeid='%1' name='Box %1' type='basenode' width='10' height='10' pos='%2,0,0' "
                   "animatestyle='0'%3><shapeelement shapetype='rect'%4/>%5</node>")
        .arg(id)
        .arg(x)
        .arg(madeUp("x", extraValues), madeUp(QString("s%1_").arg(id), extraShapeValues), keys);
}

QString documentOf(const QString& nodes)
{
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main' anilen='4'>" + nodes
           + "</slide></presentation>";
}

// The rectangle alone (id 2), keyed by keys.
QString documentOf(int extraValues, const QString& keys = QString())
{
    return documentOf(rectangle(2, 0, extraValues, 0, keys));
}

// A key frame at that time with a place and count made-up values.
QString keyOf(const QString& time, const QString& prefix, int count)
{
    return QString("<keyframe keypos='%1' pos='0,0,0'%2/>").arg(time, madeUp(prefix, count));
}

// Key frames at every hundredth of a second from 10 s on.
QString manyKeys(int count)
{
    QString keys;
    for (int i = 0; i < count; ++i)
        keys += QString("<keyframe keypos='%1'/>").arg(10 + i / 100.0, 0, 'f', 2);
    return keys;
}

// Boxes besides the rectangle, ids from 3.
QString boxes(int count)
{
    QString nodes;
    for (int i = 0; i < count; ++i)
        nodes += QString("<node nodeid='%1' type='basenode' width='1' height='1' pos='%2,30,0'><shapeelement/></node>")
                     .arg(i + 3)
                     .arg(i % 100);
    return nodes;
}

// A text (id 4) of that many letters.
QString text(int letters)
{
    return QString("<node nodeid='4' type='basenode' subtype='text' width='40' height='10' pos='0,-20,0' "
                   "animatestyle='0'><textelement text='%1' font='DejaVu Sans' type='0'/></node>")
        .arg(QString(letters, 'I'));
}

} // namespace

class TestEditBudgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void editStopsAtTheBudget_data();
    void editStopsAtTheBudget();

private:
    NuvPresentation* doc() const { return m_window->m_pPresentation; }
    NuvNode* box() const { return doc()->findNode(2); }
    void open(const QString& xml);
    // The values the rectangle has of itself, and those its shape is
    // written with, their made-up ones aside.
    int ownValues();
    int ownShapeValues();
    void clickView(NuvNode* node);
    void makeEdit(const QString& path);
    void triggerTimelineMenu(const QString& cursor, const QString& text);

    std::unique_ptr<TovraMain> m_window;
    std::unique_ptr<QWidget> m_host;
    HoxAnimator* m_timeline = nullptr;
};

void TestEditBudgets::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_host = nuvtest::hostTimeline(m_timeline);
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), nuvtest::kPatienceMs));
}

void TestEditBudgets::init()
{
    nuvtest::installDefaultHandler();
}

void TestEditBudgets::cleanupTestCase()
{
    if (doc())
        doc()->setModified(false);
    m_timeline->setPresentation(nullptr);
    m_host.reset();
    m_window.reset();
}

void TestEditBudgets::open(const QString& xml)
{
    nuvtest::openInTimeline(*m_window, *m_timeline, xml);
    doc()->setModified(false);
}

int TestEditBudgets::ownValues()
{
    open(documentOf(0));
    return box() ? box()->m_pAttribute->count() : -1;
}

int TestEditBudgets::ownShapeValues()
{
    open(documentOf(0));
    QDomDocument written;
    if (!box() || !parseXml(box()->getNodeXml(true), written))
        return -1;
    return written.documentElement().firstChildElement("shapeelement").attributes().count();
}

void TestEditBudgets::clickView(NuvNode* node)
{
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->nodeRect(node).center().toPoint());
}

void TestEditBudgets::triggerTimelineMenu(const QString& cursor, const QString& text)
{
    m_timeline->ui->edCurPos->setText(cursor);
    const QPoint at = m_timeline->ui->timline->geometry().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_timeline->mapToGlobal(at));
    QApplication::sendEvent(m_timeline, &event);
    for (QAction* a : m_timeline->m_pContextMenu->actions())
        if (a->text() == text)
            a->trigger();
    m_timeline->m_pContextMenu->hide();
}

// Each edit of the table as the user makes it, on the rectangle.
void TestEditBudgets::makeEdit(const QString& path)
{
    TovraProperty& panel = *m_window->m_pProperty;
    if (path == "object's transparency") {
        nuvtest::formWidget<QSlider>(panel, "slider_nodealpha")->setValue(100);
    } else if (path == "winding rule of the shape") {
        QComboBox* winding = nuvtest::formWidget<QComboBox>(panel, "cmb_shapeWinding");
        winding->setCurrentIndex(winding->currentIndex() == 1 ? 0 : 1);
    } else if (path == "easing of the object's keys") {
        m_timeline->ui->cmb_aniType->setCurrentIndex(0);
        m_timeline->m_pNodeTree->setCurrentItem(m_timeline->m_pNodeTree->topLevelItem(0));
        m_timeline->on_cmb_aniType_currentIndexChanged(0);
        m_timeline->ui->cmbEasing->setCurrentIndex(3);
    } else if (path == "object hidden in the tree") {
        QTreeWidgetItem* item = m_window->m_pToolbar->m_pNodeTree->topLevelItem(0);
        item->setCheckState(0, Qt::Unchecked);
    } else if (path == "style brush onto a shape") {
        clickView(box());
        QTest::mouseClick(m_window->m_pToolbar->ui->btn_formatbrush, Qt::LeftButton);
        clickView(doc()->findNode(3));
    } else if (path == "key frame pasted") {
        m_timeline->ui->cmb_aniType->setCurrentIndex(0);
        m_timeline->m_pNodeTree->setCurrentItem(m_timeline->m_pNodeTree->topLevelItem(0));
        m_timeline->on_cmb_aniType_currentIndexChanged(0);
        triggerTimelineMenu("00:01.000", "Copy Keyframe");
        NuvPrompt::clearLog(); // what only moving the cursor may say
        triggerTimelineMenu("00:02.000", "Paste Keyframe");
    } else if (path == "key frame added at the cursor") {
        m_timeline->ui->cmb_aniType->setCurrentIndex(0);
        m_timeline->m_pNodeTree->setCurrentItem(m_timeline->m_pNodeTree->topLevelItem(0));
        m_timeline->on_cmb_aniType_currentIndexChanged(0);
        m_timeline->ui->edCurPos->setText("00:03.000");
        NuvPrompt::clearLog(); // what only moving the cursor may say
        QTest::mouseClick(m_timeline->ui->btn_AddKey, Qt::LeftButton);
    } else if (path == "object pasted") {
        for (const char* command : {"Copy", "Paste"})
            for (QAction* a : m_window->m_pOgreWidget->m_pManipulator->m_pEditMenu->actions())
                if (a->text() == command)
                    a->trigger();
    } else if (path == "letter typed into a text") {
        NuvManipulator* m = m_window->m_pOgreWidget->m_pManipulator;
        m->selectNodes({doc()->findNode(4)}, true);
        m->editNode();
        NuvTextNodeEditor* editor = m->textEditor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, "W");
        QTest::keyClick(editor, Qt::Key_Return);
    } else {
        QFAIL(qPrintable("no such edit: " + path));
    }
}

void TestEditBudgets::editStopsAtTheBudget_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("past");
    QTest::addColumn<QString>("refusal");
    // Each adds a value to an item already holding as many as an element
    // may, or one fewer.
    const QString changed = "Nothing was changed: an element would have 257 attributes, more than 256: it was not "
                            "written by this program.";
    const QVector<QPair<const char*, QString>> paths{
        {"object's transparency", changed},
        {"winding rule of the shape", changed},
        {"easing of the object's keys", changed},
        {"style brush onto a shape", changed},
        {"object hidden in the tree", changed},
        {"key frame pasted",
         "Nothing was pasted: an element would have 257 attributes, more than 256: it was not written by this "
         "program."},
        // Budgets of the whole document: one more of what it holds as many
        // of as it may, or one fewer.
        {"key frame added at the cursor",
         "No key frame was added: the document would have 50,001 key frames, more than 50,000: remove key frames or "
         "split the animation."},
        {"object pasted",
         "Nothing was pasted: the document would have 10,001 objects, more than 10,000: remove objects or split the "
         "document."},
        {"letter typed into a text",
         "The text was kept as it was: a text would have 20,001 letters, more than 20,000: split the text into "
         "several."}};
    for (const auto& [path, refusal] : paths)
        for (bool past : {true, false})
            QTest::addRow("%s, %s", path, past ? "past the budget" : "up to it")
                << QString(path) << past << (past ? refusal : QString());
}

// The edit past the budget: refused with the budget's message, the
// document as it was (unmodified, nothing to undo); saved, it opens again.
// Up to the budget: made, and saved it opens again too.
void TestEditBudgets::editStopsAtTheBudget()
{
    QFETCH(QString, path);
    QFETCH(bool, past);
    QFETCH(QString, refusal);
    // The values the edited item holds after the edit.
    const int after = NuvXmlGate::kMaxAttributes + (past ? 1 : 0);
    if (path == "key frame added at the cursor") {
        open(documentOf(0, manyKeys(Cost::kMaxKeyFrames - (past ? 0 : 1))));
    } else if (path == "object pasted") {
        open(documentOf(rectangle(2, 0, 0) + boxes(Cost::kMaxObjects - (past ? 1 : 2))));
    } else if (path == "letter typed into a text") {
        open(documentOf(rectangle(2, 0, 0) + text(Cost::kMaxLettersPerText - (past ? 0 : 1))));
    } else if (path == "key frame pasted") {
        // The first key's made-up values join the second's keypos, pos
        // and made-up values.
        const int copied = 100;
        open(documentOf(0, keyOf("1", "a", copied) + keyOf("2", "b", after - copied - 2)));
    } else if (path == "style brush onto a shape") {
        // The brush gives the second shape the first one's made-up values.
        const int own = ownShapeValues();
        QVERIFY(own > 0);
        const int copied = 100;
        open(documentOf(rectangle(2, -20, 0, copied) + rectangle(3, 20, 0, after - own - copied)));
    } else {
        const int own = ownValues();
        QVERIFY(own > 0);
        open(documentOf(after - 1 - own));
        QCOMPARE(box()->m_pAttribute->count(), after - 1);
    }
    QVERIFY(box());
    m_window->m_pOgreWidget->m_pManipulator->selectNodes({box()}, true);
    const QString before = doc()->getPresentationDefine(false, false, false);
    const int history = doc()->historySize();
    NuvPrompt::clearLog();

    makeEdit(path);

    if (path == "object hidden in the tree") // the tree shows the object as it is
        QCOMPARE(m_window->m_pToolbar->m_pNodeTree->topLevelItem(0)->checkState(0), past ? Qt::Checked : Qt::Unchecked);
    if (past) {
        QCOMPARE(told(), QStringList{refusal});
        QCOMPARE(doc()->getPresentationDefine(false, false, false), before);
        QVERIFY(!doc()->m_bModified);
        QCOMPARE(doc()->historySize(), history);
    } else {
        QCOMPARE(told(), QStringList());
        QVERIFY(doc()->getPresentationDefine(false, false, false) != before);
    }
    const QString file = nuvtest::sandbox().path() + "/edited.kvt";
    QVERIFY(m_window->savePresentationFile(file));
    QCOMPARE(told(), past ? QStringList{refusal} : QStringList());
    nuvtest::answerOpenWith(file);
    QVERIFY2(m_window->on_open_triggered(), qPrintable(told().join('\n')));
    m_timeline->setPresentation(doc());
    QVERIFY(box());
    nuvtest::installDefaultHandler();
}

NUV_TEST_MAIN(TestEditBudgets)
#include "tst_editbudgets.moc"
