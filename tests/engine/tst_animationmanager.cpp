/*
 * Checks the animation presets. Each row of the table must name a preset, found by type and name,
 * whose definition gives the listed style, by-letter flag and, for fades, fade style. Each
 * preset's 46 by 46 icon must differ from every other preset's icon. The fade icons must also show
 * which way they fade.
 */
#include "nuvtestenv.h"

#include "nuvanimationmanager.h"
#include "nuvattribute.h"
#include "nuvpresetanimation.h"

namespace {

// A definition is comma-separated key:value pairs; a pair without exactly one ':' is dropped, so
// "a:1,b,c:2:3" keeps only a.
NuvAttribute attributesOf(const QString& definition)
{
    NuvAttribute a;
    for (const QString& pair : definition.split(',')) {
        const QStringList kv = pair.split(':');
        if (kv.size() == 2)
            a.setAttrValue(kv[0], kv[1]);
    }
    return a;
}

} // namespace

class TestAnimationManager : public QObject
{
    Q_OBJECT
private slots:
    void presetsPlayWhatTheyAreCalled_data();
    void presetsPlayWhatTheyAreCalled();
    void iconsTellPresetsApart();
};

void TestAnimationManager::presetsPlayWhatTheyAreCalled_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("byLetter");
    QTest::addColumn<int>("fade"); // -1 when not a fade

    // One row per preset, 13 in all; the fade column is the fadestyle the definition must hold: 0
    // for in, 1 for in and out, 2 for out.
    QTest::newRow("rotate") << "emphasis" << "Rotate" << 1 << false << -1;
    QTest::newRow("rotate by letter") << "emphasis" << "Rotate By Letter" << 1 << true << -1;
    QTest::newRow("swing") << "emphasis" << "Swing" << 2 << false << -1;
    QTest::newRow("swing by letter") << "emphasis" << "Swing By Letter" << 2 << true << -1;
    QTest::newRow("beat") << "emphasis" << "Beat" << 3 << false << -1;
    QTest::newRow("beat by letter") << "emphasis" << "Beat By Letter" << 3 << true << -1;
    QTest::newRow("wave x") << "emphasis" << "Wave Letter X" << 4 << false << -1;
    QTest::newRow("wave y") << "emphasis" << "Wave Letter Y" << 4 << false << -1;
    QTest::newRow("fade in") << "show" << "Fade In" << 5 << false << 0;
    QTest::newRow("fade in and out") << "update" << "Fade In+Fade Out" << 5 << false << 1;
    QTest::newRow("fade out") << "hide" << "Fade Out" << 5 << false << 2;
    QTest::newRow("typewriter") << "show" << "Typewriter" << 6 << false << -1;
    QTest::newRow("pulse") << "emphasis" << "Letter Pulse" << 7 << false << -1;
}

void TestAnimationManager::presetsPlayWhatTheyAreCalled()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, style);
    QFETCH(bool, byLetter);
    QFETCH(int, fade);

    NuvAnimationManager manager;
    // The type order and preset count are fixed, so adding a preset needs a row in the table
    // above.
    QCOMPARE(manager.getAniTypeList(), (QStringList{"show", "emphasis", "hide", "update"}));
    QCOMPARE(manager.m_presets.size(), 13);
    const NuvAnimationInfo* info = manager.find(type, name);
    QVERIFY(info);
    const NuvAttribute a = attributesOf(info->definition);
    QCOMPARE(NuvPresetAnimation::style(&a, true), style);
    QCOMPARE(NuvPresetAnimation::byLetter(&a, true), byLetter);
    // Presets that are not fades are not checked for fadestyle.
    if (fade >= 0)
        QCOMPARE(a.attrValue("fadestyle", -1), fade);
}

void TestAnimationManager::iconsTellPresetsApart()
{
    NuvAnimationManager manager;
    QVector<QImage> pictures;
    // A preset without an icon would give a null pixmap and fail the size check; its name labels a
    // duplicate.
    for (const NuvAnimationInfo& info : qAsConst(manager.m_presets)) {
        const QImage picture = manager.getIcon(info.type, info.name).pixmap(46, 46).toImage();
        QCOMPARE(picture.size(), QSize(46, 46));
        QVERIFY2(!pictures.contains(picture), qPrintable(info.name));
        pictures << picture;
    }
    // A fade in ends where a fade out starts: its last frame is the solid one.
    auto inkAt = [](const QImage& image, int x) {
        // The darkest grey in column x over rows 8 to 31; lower means more ink.
        int darkest = 255;
        for (int y = 8; y < 32; ++y)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    const QImage fadeIn = manager.getIcon("show", "Fade In").pixmap(46, 46).toImage();
    const QImage fadeOut = manager.getIcon("hide", "Fade Out").pixmap(46, 46).toImage();
    // Fade In is darker at x 36 than at x 9, and Fade Out the other way round.
    QVERIFY(inkAt(fadeIn, 36) < inkAt(fadeIn, 9));
    QVERIFY(inkAt(fadeOut, 9) < inkAt(fadeOut, 36));
    // A real name under the wrong type, or an unknown type, gives a null icon.
    QVERIFY(manager.getIcon("show", "Rotate").isNull());
    QVERIFY(manager.getIcon("nosuch", "").isNull());
}

NUV_TEST_MAIN(TestAnimationManager)
#include "tst_animationmanager.moc"
