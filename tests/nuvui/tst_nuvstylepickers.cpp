/*
 * Checks the shape and text style preset pickers: their layout, the shape picker's row headers,
 * the style fragments that clicks emit, icons painted in preset colours, icon reuse across
 * setTheme, and the static paintStyleIcons on hand-written fragments. The helpers split the
 * picker's direct-child push buttons by flatness: flat ones are row headers, non-flat ones are
 * presets. Expected icon colours come from parsing the same fragment the theme returns and
 * resolving its fillcolor and bevelcolor through ParseThemeColor. These colours are compared per
 * channel with a small tolerance. Icons appear only once setTheme is called.
 */
#include "nuvtestenv.h"

#include "nuvcolorutil.h"
#include "nuvshapestylepicker.h"
#include "nuvstylepresetpicker.h"
#include "nuvtextstylepicker.h"
#include "nuvtheme.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Preset buttons in creation order, which is their preset number.
QVector<QPushButton*> presetButtons(QWidget& picker)
{
    QVector<QPushButton*> out;
    // FindDirectChildrenOnly keeps out buttons nested inside other child widgets.
    for (QPushButton* b : picker.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isFlat())
            out << b;
    return out;
}

QVector<QPushButton*> headerButtons(QWidget& picker)
{
    QVector<QPushButton*> out;
    for (QPushButton* b : picker.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->isFlat())
            out << b;
    return out;
}

// Renders the icon at the button's own icon size, so shape icons come out 32×32 and text icons
// 64×64.
QImage iconImage(const QPushButton* button)
{
    return button->icon().pixmap(button->iconSize()).toImage();
}

// Any kind other than "shape" gives the text picker. Both are parentless and returned through the
// shared base class.
std::unique_ptr<NuvStylePresetPicker> makePicker(const QString& kind, NuvTheme* theme)
{
    if (kind == "shape")
        return std::make_unique<NuvShapeStylePicker>(theme, nullptr);
    return std::make_unique<NuvTextStylePicker>(theme, nullptr);
}

// The fill and side colours a preset fragment names, in a theme.
void presetColours(NuvTheme& theme, const QString& themeName, const QString& fragment, const QString& tag,
                   QColor& fill, QColor& side)
{
    QDomDocument doc;
    // On a parse failure QVERIFY returns from this helper only, leaving fill and side unchanged.
    QVERIFY(parseXml(fragment, doc));
    // The kind string doubles as the element tag ("shape" or "text"); the first such element is
    // used.
    const QDomElement e = doc.elementsByTagName(tag).item(0).toElement();
    fill = OgreColourValue2QColor(ParseThemeColor(&theme, themeName, e.attribute("fillcolor")));
    side = OgreColourValue2QColor(ParseThemeColor(&theme, themeName, e.attribute("bevelcolor")));
}

// Compares red, green and blue only, ignoring alpha. E.g. (180,180,180) and (182,179,183) are near
// at the default tolerance of 3.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

int countNear(const QImage& image, const QColor& c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(QColor(image.pixel(x, y)), c) ? 1 : 0;
    return n;
}

} // namespace

class TestNuvStylePickers : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void shapeRowHeadersShowBevels();
    void clicksEmitPresetFragment_data();
    void clicksEmitPresetFragment();
    void iconsPaintPresetColours_data();
    void iconsPaintPresetColours();
    void repaintOnlyWhenColoursChange_data();
    void repaintOnlyWhenColoursChange();
    void fragmentAlpha_data();
    void fragmentAlpha();
};

void TestNuvStylePickers::layout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("presets");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QRect>("probeRect");
    QTest::addColumn<QSize>("iconSize");

    // Shape presets form 6 rows of 7, with columns 38 apart from x 53 and rows 35 apart from y 25.
    // Preset 9 is row 1, column 2: (53 + 2·38, 25 + 35) = (129, 60).
    QTest::newRow("shape") << "shape" << QSize(320, 250) << 42 << 9 << QRect(129, 60, 35, 35) << QSize(32, 32);
    QTest::newRow("shape, last") << "shape" << QSize(320, 250) << 42 << 41 << QRect(53 + 6 * 38, 25 + 5 * 35, 35, 35)
                                 << QSize(32, 32);
    // Text presets form 3 rows of 4, with columns 79 apart from x 3 and rows 76 apart from y 25.
    // Preset 5 is row 1, column 1: (82, 101).
    QTest::newRow("text") << "text" << QSize(320, 260) << 12 << 5 << QRect(82, 101, 76, 76) << QSize(64, 64);
    QTest::newRow("text, last") << "text" << QSize(320, 260) << 12 << 11 << QRect(3 + 3 * 79, 25 + 2 * 76, 76, 76)
                                << QSize(64, 64);
}

void TestNuvStylePickers::layout()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, presets);
    QFETCH(int, probe);
    QFETCH(QRect, probeRect);
    QFETCH(QSize, iconSize);

    NuvTheme theme;
    auto picker = makePicker(kind, &theme);
    QVERIFY(picker->windowFlags() & Qt::Popup);
    // The picker is never shown, so its geometry sits at the origin.
    QCOMPARE(picker->geometry(), QRect(QPoint(0, 0), size));
    QLabel* title = picker->findChild<QLabel*>();
    QCOMPARE(title->text(), QString("Style Profiles"));
    QCOMPARE(title->geometry(), QRect(3, 0, 314, 20));
    const QVector<QPushButton*> buttons = presetButtons(*picker);
    QCOMPARE(buttons.size(), presets);
    QCOMPARE(buttons[probe]->geometry(), probeRect);
    QCOMPARE(buttons[probe]->iconSize(), iconSize);
    // Built without icons until a theme is set.
    QVERIFY(buttons[probe]->icon().isNull());
}

void TestNuvStylePickers::shapeRowHeadersShowBevels()
{
    NuvTheme theme;
    NuvShapeStylePicker picker(&theme, nullptr);
    const QVector<QPushButton*> headers = headerButtons(picker);
    QCOMPARE(headers.size(), 6);
    // The bevel icon number for each of the 6 header rows, checked against the resource icons
    // pixel for pixel.
    const int icons[6] = {3, 3, 10, 7, 5, 14};
    QSignalSpy spy(&picker, &NuvShapeStylePicker::styleChange);
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(headers[row]->geometry(), QRect(6, 25 + 35 * row, 35, 35));
        const QImage expected = QIcon(QString(":/res/bevel_%1.ico").arg(icons[row])).pixmap(32, 32).toImage();
        QVERIFY(!expected.isNull());
        QCOMPARE(iconImage(headers[row]), expected);
        // Header clicks must not emit styleChange; the spy stays empty.
        headers[row]->click();
    }
    QCOMPARE(spy.size(), 0);
}

void TestNuvStylePickers::clicksEmitPresetFragment_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("preset");
    for (int i : {0, 9, 41})
        QTest::addRow("shape %d", i) << "shape" << i;
    for (int i : {0, 5, 11})
        QTest::addRow("text %d", i) << "text" << i;
}

void TestNuvStylePickers::clicksEmitPresetFragment()
{
    QFETCH(QString, kind);
    QFETCH(int, preset);
    NuvTheme theme;
    auto picker = makePicker(kind, &theme);
    picker->setTheme("apex");
    picker->show();
    QSignalSpy spy(picker.get(), &NuvStylePresetPicker::styleChange);
    QPushButton* button = presetButtons(*picker)[preset];
    // Two clicks give two emissions of the same fragment, and the popup stays open. The shape
    // preset index is passed as getStyle's first argument and the text index as its second.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    const QString expected = kind == "shape" ? theme.getStyle(preset, -1, true, true) : theme.getStyle(-1, preset, true, true);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), expected);
    QVERIFY(expected.contains("bevelheight"));
    // It stays up for another pick.
    QVERIFY(picker->isVisible());
}

void TestNuvStylePickers::iconsPaintPresetColours_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("themeName");
    QTest::addColumn<int>("preset");
    QTest::newRow("shape, first") << "shape" << "presentation" << 0;
    QTest::newRow("shape, row 4 column 5") << "shape" << "flow" << 33;
    QTest::newRow("shape, last") << "shape" << "urban" << 41;
    QTest::newRow("text, first") << "text" << "presentation" << 0;
    QTest::newRow("text, last") << "text" << "module" << 11;
}

void TestNuvStylePickers::iconsPaintPresetColours()
{
    QFETCH(QString, kind);
    QFETCH(QString, themeName);
    QFETCH(int, preset);
    NuvTheme theme;
    auto picker = makePicker(kind, &theme);
    picker->setTheme(themeName);
    const QImage icon = iconImage(presetButtons(*picker)[preset]);
    QColor fill, side;
    // The icon is checked against the fragment built with these flags, which differ from the ones
    // a click emits.
    const QString painted = kind == "shape" ? theme.getStyle(preset, -1, true, false) : theme.getStyle(-1, preset, false, false);
    presetColours(theme, themeName, painted, kind, fill, side);
    // The icon's corner shows the (180,180,180) grey ground.
    QCOMPARE(QColor(icon.pixel(0, 0)), QColor(180, 180, 180));
    if (kind == "shape") {
        QCOMPARE(icon.size(), QSize(32, 32));
        // The centre is inside the fill, while (6,16) and (16,26) fall on the side stroke left of
        // and below the shape.
        QVERIFY(near(QColor(icon.pixel(16, 16)), fill));
        // Outside the square only the outer half of the side stroke shows.
        QVERIFY(near(QColor(icon.pixel(6, 16)), side));
        QVERIFY(near(QColor(icon.pixel(16, 26)), side));
    } else {
        QCOMPARE(icon.size(), QSize(64, 64));
        QVERIFY2(countNear(icon, fill) > 150, qPrintable(QString::number(countNear(icon, fill))));
        // The side count is skipped when side and fill share a colour, since the fill pixels would
        // already satisfy it.
        if (side != fill)
            QVERIFY2(countNear(icon, side) > 80, qPrintable(QString::number(countNear(icon, side))));
    }
}

void TestNuvStylePickers::repaintOnlyWhenColoursChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("shape") << "shape";
    QTest::newRow("text") << "text";
}

void TestNuvStylePickers::repaintOnlyWhenColoursChange()
{
    QFETCH(QString, kind);
    NuvTheme theme;
    auto picker = makePicker(kind, &theme);
    QPushButton* button = presetButtons(*picker)[0];
    picker->setTheme("gray");
    // An unchanged cacheKey after the same theme is set again shows the icon was not repainted.
    const qint64 first = button->icon().cacheKey();
    picker->setTheme("gray");
    QCOMPARE(button->icon().cacheKey(), first);

    // The theme's colours were edited under the same name: the icons follow.
    NuvThemeItem* gray = &theme.m_themeItems[1];
    QCOMPARE(gray->m_szName, QString("gray"));
    gray->m_colors[4] = QColor(0, 200, 0); // the first preset of both fills with column 4
    picker->setTheme("gray");
    QVERIFY(button->icon().cacheKey() != first);
    QVERIFY(countNear(iconImage(button), QColor(0, 200, 0)) > 50);

    const qint64 edited = button->icon().cacheKey();
    // Switching to another theme repaints the icons again.
    picker->setTheme("apex");
    QVERIFY(button->icon().cacheKey() != edited);
}

void TestNuvStylePickers::fragmentAlpha_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QColor>("centre"); // invalid: the icon stays as it was

    // Colour components run from 0 to 1 and map to 0–255. Half alpha over the grey ground gives
    // red 0.5·255 + 0.5·180 = 217.5 ≈ 218 and green and blue 0.5·180 = 90.
    QTest::newRow("no alpha: opaque") << "<style><shape fillcolor='1,0,0' bevelcolor='0,0,1'/></style>"
                                     << QColor(255, 0, 0);
    QTest::newRow("empty alpha: opaque") << "<style><shape fillcolor='1,0,0' fillalpha='' bevelcolor='0,0,1'/></style>"
                                         << QColor(255, 0, 0);
    QTest::newRow("half alpha over grey")
        << "<style><shape fillcolor='1,0,0' fillalpha='0.5' bevelcolor='0,0,1'/></style>" << QColor(218, 90, 90);
    QTest::newRow("zero alpha shows the grey")
        << "<style><shape fillcolor='1,0,0' fillalpha='0' bevelcolor='0,0,1' bevelalpha='0'/></style>"
        << QColor(180, 180, 180);
    // A bare number is resolved through the "presentation" theme's colour table.
    QTest::newRow("theme index") << "<style><shape fillcolor='5' bevelcolor='5'/></style>" << QColor(249, 106, 27);
    // A fragment that fails to parse leaves the button's previous icon in place, so its cacheKey
    // is unchanged.
    QTest::newRow("not XML") << "<style><shape" << QColor();
}

void TestNuvStylePickers::fragmentAlpha()
{
    QFETCH(QString, fragment);
    QFETCH(QColor, centre);
    NuvTheme theme;
    QPushButton button;
    QPixmap previous(32, 32);
    previous.fill(Qt::yellow);
    button.setIcon(QIcon(previous));
    const QIcon before = button.icon();
    // The canvas is 32×32; the rounded square added next spans 8 to 24, so pixel (16,16) lies
    // inside the fill.
    NuvStyleIconShape shape{"shape", QSize(32, 32), QPainterPath(), 6, QPointF()};
    shape.path.addRoundedRect(QRectF(8, 8, 16, 16), 4, 4);
    // The callback supplies the fragment for each button index; here every index gets the same
    // test fragment.
    NuvStylePresetPicker::paintStyleIcons(&theme, "presentation", {&button}, shape, [&](int) { return fragment; });
    if (!centre.isValid()) {
        QCOMPARE(button.icon().cacheKey(), before.cacheKey());
        return;
    }
    const QImage icon = button.icon().pixmap(32, 32).toImage();
    // The tolerance is tightened to 2, and the pixel's colour name is printed on failure.
    QVERIFY2(near(QColor(icon.pixel(16, 16)), centre, 2), qPrintable(QColor(icon.pixel(16, 16)).name()));
}

NUV_TEST_MAIN(TestNuvStylePickers)
#include "tst_nuvstylepickers.moc"
