/*
 * Tests the animation picker popup against a real NuvAnimationManager. The picker lays out a
 * heading per type from getAniTypeList, with 46-pixel preset buttons four to a row, and takes each
 * button's icon from the manager. On a click it hides itself before emitting aniChange with the
 * preset's definition. headings and buttons read the built widget tree through findChildren, and
 * the expected heading offsets follow from the cell sizes traced in the data rows.
 */
#include "nuvtestenv.h"

#include "nuvanimationmanager.h"
#include "nuvanimationpicker.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Text and position of one QLabel; operator== lets QCOMPARE compare whole lists.
struct Heading
{
    QString text;
    int y;
    bool operator==(const Heading& o) const { return text == o.text && y == o.y; }
};

QVector<Heading> headings(const QWidget& picker)
{
    QVector<Heading> out;
    for (QLabel* l : picker.findChildren<QLabel*>())
        out.append({l->text(), l->y()});
    // Sorted top to bottom, so the comparison depends on layout and not on child order.
    std::sort(out.begin(), out.end(), [](const Heading& a, const Heading& b) { return a.y < b.y; });
    return out;
}

QVector<QPushButton*> buttons(const QWidget& picker)
{
    const QList<QPushButton*> found = picker.findChildren<QPushButton*>();
    return QVector<QPushButton*>(found.begin(), found.end());
}

} // namespace

// Custom types need metatype registration to serve as QTest data columns.
Q_DECLARE_METATYPE(QVector<Heading>)
Q_DECLARE_METATYPE(QVector<NuvAnimationInfo>)

class TestNuvAnimationPicker : public QObject
{
    Q_OBJECT
private slots:
    void groupsPresetsByType_data();
    void groupsPresetsByType();
    void iconsComeFromManager();
    void clickHidesThenReportsDefinition_data();
    void clickHidesThenReportsDefinition();
};

void TestNuvAnimationPicker::groupsPresetsByType_data()
{
    QTest::addColumn<QVector<NuvAnimationInfo>>("presets"); // empty: the engine's own
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<QVector<Heading>>("expected");
    // Height is the last heading's y, plus one 71-pixel section (25 for the heading, 46 for a
    // row), plus 20. With the engine presets: emphasis 0+25+46 = 71, hide 71+25+3*46 = 234, update
    // 234+71 = 305, height 396.
    QTest::addColumn<int>("height");

    // 2 show, 9 emphasis (3 rows), 1 hide, 1 update; 46-pixel cells.
    QTest::newRow("engine presets") << QVector<NuvAnimationInfo>() << true
                                    << QVector<Heading>{{"show", 0}, {"emphasis", 71}, {"hide", 234}, {"update", 305}}
                                    << 305 + 71 + 20;
    // Four show presets fill one row, so emphasis sits at 25+2*46 = 117. The empty emphasis
    // section still takes 71, putting hide at 188 and update at 259. The sideways preset gets no
    // heading.
    QVector<NuvAnimationInfo> fourShown;
    for (int i = 0; i < 4; ++i)
        fourShown.append({"show", QString("s%1").arg(i), QString("animatestyle:5,n:%1").arg(i)});
    fourShown.append({"sideways", "lost", "animatestyle:1"});
    // A full row of four still leaves an empty row: 25 + 46 x 2 below.
    QTest::newRow("a full row") << fourShown << true
                                << QVector<Heading>{{"show", 0}, {"emphasis", 117}, {"hide", 188}, {"update", 259}}
                                << 259 + 71 + 20;
    // Without a manager there are no headings or buttons, and only the 20 pixels remain.
    QTest::newRow("no manager") << QVector<NuvAnimationInfo>() << false << QVector<Heading>() << 20;
}

void TestNuvAnimationPicker::groupsPresetsByType()
{
    QFETCH(QVector<NuvAnimationInfo>, presets);
    QFETCH(bool, withManager);
    QFETCH(QVector<Heading>, expected);
    QFETCH(int, height);

    NuvAnimationManager manager;
    // Presets are replaced only for rows that give some.
    if (!presets.isEmpty())
        manager.m_presets = presets;
    NuvAnimationPicker picker(withManager ? &manager : nullptr, nullptr);
    // A popup, 200 wide at the origin.
    QVERIFY(picker.windowFlags() & Qt::Popup);
    QCOMPARE(picker.geometry(), QRect(0, 0, 200, height));
    QCOMPARE(headings(picker), expected);

    // One button per preset of a listed type, four to a row under its heading.
    int listed = 0;
    // Presets whose type is not in getAniTypeList get no button.
    for (const NuvAnimationInfo& info : qAsConst(manager.m_presets))
        listed += manager.getAniTypeList().contains(info.type) ? 1 : 0;
    const QVector<QPushButton*> all = buttons(picker);
    QCOMPARE(all.size(), withManager ? listed : 0);
    for (QPushButton* b : all)
        QCOMPARE(b->iconSize(), QSize(40, 40));
    if (withManager) {
        const int emphasis = expected[1].y;
        QVector<QRect> rects;
        for (QPushButton* b : all)
            rects << b->geometry();
        // Columns start at x 3 + 49*col (46-pixel cells, 3-pixel gaps) and rows at heading y + 25
        // + 46*row.
        QVERIFY(rects.contains(QRect(3, 25, 46, 46)));
        QVERIFY(rects.contains(QRect(3 + 49, 25, 46, 46)));
        if (presets.isEmpty()) {
            // Nine emphasis presets fill rows of 4, 4 and 1: the fourth sits in column 3, and the
            // fifth and ninth start the second and third rows.
            QVERIFY(rects.contains(QRect(3 + 3 * 49, emphasis + 25, 46, 46)));
            QVERIFY(rects.contains(QRect(3, emphasis + 25 + 46, 46, 46)));
            QVERIFY(rects.contains(QRect(3, emphasis + 25 + 92, 46, 46)));
        }
    }
}

void TestNuvAnimationPicker::iconsComeFromManager()
{
    NuvAnimationManager manager;
    NuvAnimationPicker picker(&manager, nullptr);
    const QVector<QPushButton*> all = buttons(picker);
    // Button order is heading order, presets in the manager's order within it.
    QVector<const NuvAnimationInfo*> order;
    // The expected order is types as getAniTypeList lists them, then presets in m_presets order
    // within each type. It is matched against buttons in findChildren order.
    for (const QString& type : manager.getAniTypeList())
        for (const NuvAnimationInfo& info : qAsConst(manager.m_presets))
            if (info.type == type)
                order << &info;
    QCOMPARE(all.size(), order.size());
    for (int k = 0; k < all.size(); ++k)
        QCOMPARE(all[k]->icon().pixmap(46, 46).toImage(),
                 manager.getIcon(order[k]->type, order[k]->name).pixmap(46, 46).toImage());
}

void TestNuvAnimationPicker::clickHidesThenReportsDefinition_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("typewriter") << "show" << "Typewriter";
    QTest::newRow("wave") << "emphasis" << "Wave Letter Y";
    QTest::newRow("fade out") << "hide" << "Fade Out";
}

void TestNuvAnimationPicker::clickHidesThenReportsDefinition()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    NuvAnimationManager manager;
    NuvAnimationPicker picker(&manager, nullptr);
    // Shown first, so that hiding on a click shows up as a change.
    picker.show();
    const QImage wanted = manager.getIcon(type, name).pixmap(46, 46).toImage();
    QPushButton* target = nullptr;
    for (QPushButton* b : buttons(picker))
        if (b->icon().pixmap(46, 46).toImage() == wanted)
            target = b;
    QVERIFY(target);

    QStringList reported;
    bool visibleWhenReported = true;
    connect(&picker, &NuvAnimationPicker::aniChange, this, [&](const QString& definition) {
        reported << definition;
        // Records visibility at the moment of emission, to prove the picker hid before reporting.
        visibleWhenReported = picker.isVisible();
    });
    QTest::mouseClick(target, Qt::LeftButton);
    // Exactly one aniChange, carrying the definition stored for that type and name.
    QCOMPARE(reported, QStringList{manager.find(type, name)->definition});
    QVERIFY(!visibleWhenReported);
}

NUV_TEST_MAIN(TestNuvAnimationPicker)
#include "tst_nuvanimationpicker.moc"
