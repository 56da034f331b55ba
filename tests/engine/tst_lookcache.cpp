/*
 * Checks that NuvLookCache gives the same look that NuvMaterialBuilder::look computes from
 * scratch, however the attribute or the theme changed since the last read, and that NuvAttribute
 * revisions move on every change. Each data row stores a fill colour, reads the look, sweeps the
 * cache, makes one kind of change and then compares a new read with the expected colour and alpha
 * and with a fresh build.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvlookcache.h"
#include "nuvtheme.h"

#include <functional>

namespace {

// Each way an input of a cached look can change between two reads: the attribute written,
// bulk-replaced, copied over or removed, the theme's colour edited, a shown colour passed in, or
// another default alpha.
enum class Change { Written, Loaded, Copied, Removed, ThemeEdited, ShownColour, DefaultAlpha };

const QColor kRed(255, 0, 0), kBlue(0, 0, 255);

} // namespace

Q_DECLARE_METATYPE(Change)

class TestLookCache : public QObject
{
    Q_OBJECT

private slots:
    void lookFollowsEveryChange_data();
    void lookFollowsEveryChange();
    void revisionsDifferAndMoveOnEveryChange();
};

void TestLookCache::lookFollowsEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("colour"); // stored before the change
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<double>("alpha");
    QTest::newRow("written") << Change::Written << "1,0,0" << kBlue << 1.0;
    // Loading and undo replace the values without the owner's notice.
    QTest::newRow("loaded") << Change::Loaded << "1,0,0" << kBlue << 1.0;
    QTest::newRow("copied") << Change::Copied << "1,0,0" << kBlue << 1.0;
    // Without fillcolor the look falls back to white.
    QTest::newRow("removed: white") << Change::Removed << "1,0,0" << QColor(Qt::white) << 1.0;
    // A theme colour changes with the theme, the attribute staying as it is.
    QTest::newRow("theme edited") << Change::ThemeEdited << "5" << kBlue << 1.0;
    QTest::newRow("key frames' colour") << Change::ShownColour << "1,0,0" << kBlue << 1.0;
    // Only the alpha argument changes, so the colour stays red and alpha becomes 0.5.
    QTest::newRow("default alpha") << Change::DefaultAlpha << "1,0,0" << kRed << 0.5;
}

void TestLookCache::lookFollowsEveryChange()
{
    QFETCH(Change, change);
    QFETCH(QString, colour);
    QFETCH(QColor, expected);
    QFETCH(double, alpha);
    NuvTheme theme;
    // The first theme item, by name, is the colour source; a stored '5' picks that item's colour
    // 5, which the ThemeEdited case overwrites.
    const NuvMaterialBuilder::Source source{&theme, theme.m_themeItems.first().m_szName, QString()};
    NuvAttribute a;
    a.setAttrValue("fillcolor", colour);
    NuvLookCache cache;
    const QSizeF box(4, 3);
    // Every read goes through the cache with the same attribute, role, source and box; only the
    // default alpha and the shown colour vary.
    auto read = [&](double defaultAlpha = 1, const QString& shown = QString()) {
        return cache.look(&a, "fill", source, defaultAlpha, box, shown);
    };
    const NuvMaterialBuilder::Look before = read();
    // A second read with nothing changed must agree with the first.
    QCOMPARE(read().colour, before.colour);
    cache.sweep();
    NuvAttribute blue;
    blue.setAttrValue("fillcolor", "0,0,1");
    NuvMaterialBuilder::Look after;
    switch (change) {
    case Change::Written:
        a.setAttrValue("fillcolor", "0,0,1");
        after = read();
        break;
    // assign and operator= replace the pairs in bulk instead of going through setAttrValue, and
    // the cache must notice these changes too.
    case Change::Loaded:
        a.assign(blue.pairs());
        after = read();
        break;
    case Change::Copied:
        a = blue;
        after = read();
        break;
    case Change::Removed:
        a.removeAttr("fillcolor");
        after = read();
        break;
    case Change::ThemeEdited:
        // Only the theme changes here; the attribute still holds '5'.
        theme.m_themeItems.first().m_colors[5] = kBlue;
        after = read();
        break;
    case Change::ShownColour:
        after = read(1, "0,0,1");
        break;
    case Change::DefaultAlpha:
        after = read(0.5);
        break;
    }
    QCOMPARE(after.colour, expected);
    QCOMPARE(after.alpha, alpha);
    // What the cache gives is what reading the attributes anew gives.
    const NuvMaterialBuilder::Look fresh = NuvMaterialBuilder::look(
        &a, "fill", source, change == Change::DefaultAlpha ? 0.5 : 1, box,
        change == Change::ShownColour ? QString("0,0,1") : QString());
    // Equal keys show that the cache built its entry from the same inputs as a fresh build; the
    // colour is compared as well.
    QCOMPARE(after.key(), fresh.key());
    QCOMPARE(after.colour, fresh.colour);
}

void TestLookCache::revisionsDifferAndMoveOnEveryChange()
{
    // Two new attributes get different revisions, and a copy gets one of its own, so a revision
    // tells objects apart as well as their states.
    NuvAttribute a, b;
    QVERIFY(a.revision() != b.revision());
    const NuvAttribute copy(a);
    QVERIFY(copy.revision() != a.revision());
    quint64 last = a.revision();
    // Each entry changes a in a different way; after each one the revision must differ from the
    // one before.
    const QVector<std::function<void()>> changes{
        [&] { a.setAttrValue("k", "v"); },   [&] { a.setIntValue("n", 1); }, [&] { a.removeAttr("k"); },
        [&] { a.assign({{"k", "w"}}); },      [&] { a = b; },                 [&] { a.clear(); }};
    for (int i = 0; i < changes.size(); ++i) {
        changes[i]();
        QVERIFY2(a.revision() != last, qPrintable(QString("change %1").arg(i)));
        last = a.revision();
    }
    // Reading, and removing what is not there, change nothing.
    a.attrValue("k", 0);
    a.removeAttr("absent");
    QCOMPARE(a.revision(), last);
}

NUV_TEST_MAIN(TestLookCache)
#include "tst_lookcache.moc"
