/*
 * Tests NuvTextShapeSetup, a dialog that lists the glyphs of a chosen symbol font and returns the
 * picked glyph and family. Choosing a family in fontComboBox refills the icon list listTextShape,
 * whose items keep a textshape fragment in Qt::UserRole; getString and getFont read the choice
 * back. The remembered family is kept in appSettings under "Text Shape Font". init clears those
 * settings before every test, so no test inherits another's saved font. The last test embeds the
 * dialog in a page through setChild.
 */
#include "nuvtestenv.h"

#include "nuvpaths.h"
#include "nuvtextshapesetup.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

// The families the combo box offers, in order; the first is the fallback whenever no valid family
// is remembered.
const QStringList kFamilies = {"Animals", "AnimalTracks", "PR Astro", "Aurebesh", "CableDingbats", "Carr Balloons",
                               "Circle Things 2", "Cut Outs for 3D FX", "Cut Outs for 3D FX 2", "DC Comics",
                               "FontCo Flares", "wmshapes1", "xspiralmental", "Social Logos", "PizzaDude Bullets",
                               "Pictogramz", "Imaginary Forces", "Galactic Basic"};

QFontComboBox* fonts(NuvTextShapeSetup& d)
{
    // findChild returns nullptr when no child has this name.
    return d.findChild<QFontComboBox*>("fontComboBox");
}

QListWidget* list(NuvTextShapeSetup& d)
{
    return d.findChild<QListWidget*>("listTextShape");
}

int rowOf(QChar glyph)
{
    // Glyph rows start at '!', so a glyph's row is its code minus 33: '&' (38) is row 5 and '}'
    // (125) is row 92, making 93 rows in all.
    return glyph.unicode() - '!';
}

} // namespace

class TestNuvTextShapeSetup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void formAsBuilt_data();
    void formAsBuilt();
    void glyphsOfEveryFamily();
    void glyphRoundTrip_data();
    void glyphRoundTrip();
    void noGlyphGivesA();
    void rememberedFont_data();
    void rememberedFont();
    void fontWrittenOnClose();
    void doubleClickAccepts();
    void childPage();
};

void TestNuvTextShapeSetup::init()
{
    appSettings().clear();
}

void TestNuvTextShapeSetup::formAsBuilt_data()
{
    // The second constructor argument selects big icons: 100-pixel icons on a 112x115 grid instead
    // of 60-pixel icons on 61x61.
    QTest::addColumn<bool>("bigIcons");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QSize>("gridSize");
    QTest::newRow("small") << false << QSize(60, 60) << QSize(61, 61);
    QTest::newRow("big") << true << QSize(100, 100) << QSize(112, 115);
}

void TestNuvTextShapeSetup::formAsBuilt()
{
    QFETCH(bool, bigIcons);
    QFETCH(QSize, iconSize);
    QFETCH(QSize, gridSize);
    NuvTextShapeSetup d(nullptr, bigIcons);
    QCOMPARE(d.objectName(), QString("NuvTextShapeSetup"));
    QCOMPARE(d.windowTitle(), QString("Text Shape"));
    QCOMPARE(d.size(), QSize(697, 455));
    QCOMPARE(d.findChild<QLabel*>("label")->text(), QString("Text Shape Type"));
    QCOMPARE(d.findChild<QDialogButtonBox*>("buttonBox")->orientation(), Qt::Vertical);
    QStringList families;
    for (int i = 0; i < fonts(d)->count(); ++i)
        families << fonts(d)->itemText(i);
    QCOMPARE(families, kFamilies);
    // With settings cleared, the first family is current.
    QCOMPARE(d.getFont(), QString("Animals"));
    QVERIFY(!fonts(d)->isEditable());   // only the listed families
    QCOMPARE(list(d)->iconSize(), iconSize);
    QCOMPARE(list(d)->gridSize(), gridSize);
    QCOMPARE(list(d)->viewMode(), QListView::IconMode);
    QVERIFY(!list(d)->dragEnabled());
}

// Every family lists the 93 glyphs from "!" to "}", each with its fragment
// and a picture of that glyph.
void TestNuvTextShapeSetup::glyphsOfEveryFamily()
{
    NuvTextShapeSetup d(nullptr, false);
    // Switching the family rebuilds the list, and each fragment then names the new family.
    for (const QString& family : {QString("Animals"), QString("Galactic Basic")}) {
        fonts(d)->setCurrentText(family);
        QCOMPARE(list(d)->count(), 93);
        QCOMPARE(list(d)->item(0)->data(Qt::UserRole).toString(),
                 QString("<textshape text='!' font='%1'/>").arg(family));
        QCOMPARE(list(d)->item(92)->data(Qt::UserRole).toString(),
                 QString("<textshape text='}' font='%1'/>").arg(family));
        // Items carry no caption; the glyph appears only through its icon.
        QVERIFY(list(d)->item(0)->text().isEmpty());
    }
    // These icons come from the last family in the loop. The corner shows the light grey
    // background, and the centre is dark where the glyph is drawn.
    const QImage bang = list(d)->item(0)->icon().pixmap(100, 100).toImage();
    const QImage brace = list(d)->item(92)->icon().pixmap(100, 100).toImage();
    QCOMPARE(bang.size(), QSize(100, 100));
    QCOMPARE(QColor(bang.pixel(0, 0)), QColor(220, 220, 220));
    QCOMPARE(QColor(bang.pixel(50, 50)).value() < 80, true);   // the glyph is centred
    QVERIFY(bang != brace);
}

// Glyphs that need escaping come back as they were.
void TestNuvTextShapeSetup::glyphRoundTrip_data()
{
    QTest::addColumn<QChar>("glyph");
    // Quote, ampersand and angle brackets need escaping inside the fragment's text attribute; 'a'
    // and '}' need none and serve as controls.
    for (const char c : {'\'', '&', '"', '<', '>', 'a', '}'})
        QTest::newRow(QByteArray(1, c).constData()) << QChar(c);
}

void TestNuvTextShapeSetup::glyphRoundTrip()
{
    QFETCH(QChar, glyph);
    NuvTextShapeSetup d(nullptr, false);
    list(d)->setCurrentRow(rowOf(glyph));
    QCOMPARE(d.getString(), QString(glyph));
}

void TestNuvTextShapeSetup::noGlyphGivesA()
{
    NuvTextShapeSetup d(nullptr, false);
    // With no current item, getString falls back to "a". The same happens when the item's data is
    // not a fragment at all, but a textshape fragment without a text attribute gives an empty
    // string.
    QVERIFY(!list(d)->currentItem());
    QCOMPARE(d.getString(), QString("a"));
    list(d)->setCurrentRow(0);
    list(d)->currentItem()->setData(Qt::UserRole, "not a fragment");
    QCOMPARE(d.getString(), QString("a"));
    list(d)->currentItem()->setData(Qt::UserRole, "<textshape font='x'/>");
    QCOMPARE(d.getString(), QString());
}

void TestNuvTextShapeSetup::rememberedFont_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::newRow("known") << "PR Astro" << "PR Astro";
    QTest::newRow("last") << "Galactic Basic" << "Galactic Basic";
    // The stored name must match a listed family exactly, case included; otherwise the dialog
    // falls back to Animals and builds its list from that family.
    QTest::newRow("other case") << "pr astro" << "Animals";
    QTest::newRow("not a symbol font") << "DejaVu Sans" << "Animals";
    QTest::newRow("empty") << "" << "Animals";
}

void TestNuvTextShapeSetup::rememberedFont()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    appSettings().setValue("Text Shape Font", stored);
    NuvTextShapeSetup d(nullptr, false);
    QCOMPARE(d.getFont(), current);
    QCOMPARE(list(d)->item(0)->data(Qt::UserRole).toString(), QString("<textshape text='!' font='%1'/>").arg(current));
}

void TestNuvTextShapeSetup::fontWrittenOnClose()
{
    {
        NuvTextShapeSetup d(nullptr, false);
        // Index 3 is Aurebesh. The choice is not saved while the dialog lives, only once it is
        // destroyed at the end of this block.
        fonts(d)->setCurrentIndex(3);
        QVERIFY(!appSettings().contains("Text Shape Font"));
    }
    QCOMPARE(appSettings().value("Text Shape Font").toString(), QString("Aurebesh"));
    NuvTextShapeSetup again(nullptr, false);
    QCOMPARE(again.getFont(), QString("Aurebesh"));
}

void TestNuvTextShapeSetup::doubleClickAccepts()
{
    NuvTextShapeSetup d(nullptr, true);
    QListWidget* l = list(d);
    // The zero-delay timer fires after exec has started its event loop. The click makes '&'
    // current before the double-click accepts the dialog.
    QTimer::singleShot(0, &d, [&] {
        const QRect r = l->visualItemRect(l->item(rowOf('&')));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(d.getString(), QString("&"));
}

void TestNuvTextShapeSetup::childPage()
{
    QWidget page;
    // As the dialog's parent, the page takes ownership of it.
    auto* d = new NuvTextShapeSetup(&page, false);
    // setChild embeds the dialog in the page: it is no longer a window, its button box is not
    // visible, and its list lets glyphs be dragged out.
    d->setChild();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, nuvtest::kPatienceMs));
    QVERIFY(!d->isWindow());
    QVERIFY(!d->findChild<QDialogButtonBox*>("buttonBox")->isVisible());
    QListWidget* l = list(*d);
    QCOMPARE(l->dragDropMode(), QAbstractItemView::DragOnly);
    QVERIFY(l->showDropIndicator());
    QSignalSpy finished(d, &QDialog::finished);
    // A double-click inside the embedded page must not finish the dialog, so it stays visible.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    QCOMPARE(finished.count(), 0);
    QVERIFY(d->isVisible());
}

NUV_TEST_MAIN(TestNuvTextShapeSetup)
#include "tst_nuvtextshapesetup.moc"
