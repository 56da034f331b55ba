/*
 * Tests the stored palette list and how rendering uses it. Each test starts with nothing at the
 * store path, because init removes it whether it is a file or a folder, so a fresh NuvTheme holds
 * ten palettes and stored user palettes follow them from index 10. The store tests write or save a
 * file, then build a new NuvTheme to read it back. The rendering tests load the two-square
 * document from twoSquares into a view, sample pixels at fixed points with objectColour and
 * compare hues with nearerTo, then check that the theme attributes survive saving the document.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtheme.h"
#include "qogreglwidget.h"

#include <QDomDocument>

namespace {

using Colours = QVector<QColor>;

// Builds a colour list from names QColor understands, in the order given, so expected lists can be
// written as literals.
Colours colours(std::initializer_list<const char*> names)
{
    Colours out;
    for (const char* n : names)
        out << QColor(n);
    return out;
}

// Replaces whatever is at the store path with the given bytes; Truncate makes sure a shorter text
// leaves no tail of an earlier file.
void writeStore(const QByteArray& text)
{
    QFile f(NuvTheme::storeFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Two flat squares side by side: the left one coloured by theme index 5,
// the right one by explicit components.
QString twoSquares()
{
    // Each square is 30 units wide at depth 1; fill and bevel share one colour value, either a
    // single theme index or comma-separated components.
    auto square = [](int id, int x, const QString& colour) {
        return QString("<node nodeid='%1' type='basenode' width='30' height='30' depth='1' pos='%2,0,0' "
                       "animatestyle='0'><shapeelement shapetype='rect' fillcolor='%3' bevelcolor='%3'/></node>")
            .arg(id)
            .arg(x)
            .arg(colour);
    };
    // The background is embedded in an attribute, so its markup is escaped first; its white is
    // what objectColour leaves out.
    const QString background = escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>");
    return QString("<presentation theme='presentation' size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                   "<slide id='1' name='main' theme='presentation'>%2%3</slide>"
                   "<slide id='2' name='second' theme='gray'/></presentation>")
        .arg(background, square(2, -30, "5"), square(3, 30, "0,0.6,0"));
}

// Mean colour of the pixels around a point that are not background white.
QColor objectColour(const QImage& image, const QPoint& centre)
{
    // Sums a 25 by 25 box of pixels, 12 on each side of the point and well inside the 108-pixel
    // square, leaving out exact white, so shading averages into one colour; if every sampled pixel
    // is white the result is white.
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = centre.y() - 12; y <= centre.y() + 12; ++y)
        for (int x = centre.x() - 12; x <= centre.x() + 12; ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == qRgb(255, 255, 255))
                continue;
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor(Qt::white);
}

// Whether a rendered colour is nearer in hue to one base colour than to the
// other (lighting changes brightness, not which of the two it is).
bool nearerTo(const QColor& seen, const QColor& to, const QColor& other)
{
    // Scales each colour to unit length in RGB, so (100,0,0) and (200,0,0) both become (1,0,0) and
    // only the mix of channels remains.
    auto direction = [](const QColor& c) {
        const double len = std::sqrt(c.redF() * c.redF() + c.greenF() * c.greenF() + c.blueF() * c.blueF());
        return std::array<double, 3>{c.redF() / len, c.greenF() / len, c.blueF() / len};
    };
    auto distance = [&](const QColor& a, const QColor& b) {
        const auto da = direction(a), db = direction(b);
        // Nested hypot gives the straight-line distance between the two unit vectors across all
        // three channels.
        return std::hypot(da[0] - db[0], std::hypot(da[1] - db[1], da[2] - db[2]));
    };
    return distance(seen, to) < distance(seen, other);
}

// Document units to view pixels: 100 units span the 360-pixel frame height.
const QPoint kThemedSquare(320 - 108, 180);
// At 3.6 pixels per unit, square centres at x = -30 and x = 30 land 108 pixels left and right of
// the 640-pixel view's centre 320, on the middle row 180.
const QPoint kFixedSquare(320 + 108, 180);

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void storedThemesSurviveRestart();
    void storedFileVariants_data();
    void storedFileVariants();
    void failedSaveIsReported();
    void shortAndEmptyListsStayInRange();
    void applyingThemeRecolours_data();
    void applyingThemeRecolours();
    void editedColoursShowUnderSameName();
    void textOnAShapeTakesAnotherColour();
};

// Removes the store both as a file and as a folder, since a test may leave a folder at that path
// and every test expects nothing there.
void TestTheme::init()
{
    QFile::remove(NuvTheme::storeFile());
    QDir(NuvTheme::storeFile()).removeRecursively();
}

void TestTheme::storedThemesSurviveRestart()
{
    const Colours mine = colours({"#101010", "#f0f0f0", "#202020", "#e0e0e0", "#ff0000", "#00ff00", "#0000ff",
                                  "#ffff00", "#00ffff", "#ff00ff"});
    // Quotes, angle brackets, an ampersand, a comma and non-Latin text must all survive writing
    // and reading the store unchanged.
    const QString name = "Bob's <\"theme\"> & co, 三维";
    {
        NuvTheme theme;
        // With no store file a fresh theme holds ten palettes, the first using the default
        // colours.
        QCOMPARE(theme.m_themeItems.size(), 10);
        QCOMPARE(theme.m_themeItems.first().m_colors, NuvTheme::defaultColors());
        // Appended after the ten built-ins, so it is index 10 and the eleventh entry after reading
        // back.
        theme.m_themeItems.append({name, mine});
        theme.m_themeItems[2].m_colors[4] = QColor("#123456"); // an edited built-in
        QString error;
        QVERIFY2(theme.saveTheme(&error), qPrintable(error));
    }
    // The scope above has destroyed the first object, so this one sees only what saveTheme wrote.
    NuvTheme reread;
    QCOMPARE(reread.m_themeItems.size(), 11);
    QCOMPARE(reread.m_themeItems.last().m_szName, name);
    QCOMPARE(reread.m_themeItems.last().m_colors, mine);
    // An edited built-in keeps its name and position, and its changed colour is stored as well.
    QCOMPARE(reread.m_themeItems[2].m_szName, QString("apex"));
    QCOMPARE(reread.m_themeItems[2].m_colors[4], QColor("#123456"));
    // Lookup by name returns mine[4], the fifth colour of the user palette.
    QCOMPARE(reread.getThemeColor(name, 4), QColor("#ff0000"));
}

void TestTheme::storedFileVariants_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("userThemes");
    QTest::addColumn<Colours>("firstUserColours");

    // Expected lists are the defaults with only the file's own colours replaced.
    const Colours defaults = NuvTheme::defaultColors();
    Colours redFirst = defaults;
    redFirst[0] = Qt::red;
    Colours blueFourth = defaults;
    blueFourth[3] = Qt::blue;

    // Unterminated XML yields no user palettes and no failure; the built-ins remain.
    QTest::newRow("not XML") << QByteArray("<themes><theme name='x'") << QStringList() << Colours();
    QTest::newRow("one colour: the rest from the defaults")
        << QByteArray("<themes><theme name='Short' colors='#ff0000'/></themes>") << QStringList{"Short"} << redFirst;
    // The expected list differs from the defaults only at index 3, so the three leading given
    // colours equal the defaults and the unparsable fifth entry is replaced by the default.
    QTest::newRow("a colour that does not parse")
        << QByteArray("<themes><theme name='Odd' colors='#000000,#ffffff,#434342,#0000ff,nonsense'/></themes>")
        << QStringList{"Odd"} << blueFourth;
    QTest::newRow("nameless themes are skipped")
        << QByteArray("<themes><theme colors='#ff0000'/><theme name='Kept' colors='#ff0000'/></themes>")
        << QStringList{"Kept"} << redFirst;
    QTest::newRow("empty file") << QByteArray() << QStringList() << Colours();
    // Deep nesting must be read without a crash, and no user palette comes out of it.
    QTest::newRow("200,000 nested elements")
        << "<themes>" + QByteArray("<theme name='Deep' colors='#ff0000'>").repeated(200000)
               + QByteArray("</theme>").repeated(200000) + "</themes>"
        << QStringList() << Colours();
    // The declared encoding decides how the name's byte is read, so the name must equal the
    // expected text given as UTF-8.
    QTest::newRow("Latin-1 text") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>"
                                                "<themes><theme name='Caf\xe9' colors='#ff0000'/></themes>")
                                  << QStringList{QString::fromUtf8("Caf\xc3\xa9")} << redFirst;
}

void TestTheme::storedFileVariants()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, userThemes);
    QFETCH(Colours, firstUserColours);

    writeStore(file);
    NuvTheme theme;
    QStringList names;
    // Entries from index 10 on are the palettes read from the file.
    for (int i = 10; i < theme.m_themeItems.size(); ++i)
        names << theme.m_themeItems[i].m_szName;
    QCOMPARE(names, userThemes);
    for (const NuvThemeItem& item : qAsConst(theme.m_themeItems))
        QCOMPARE(item.m_colors.size(), 10);
    // Only rows that produce a user palette compare its colours; every row checks that each
    // palette has ten.
    if (!userThemes.isEmpty())
        QCOMPARE(theme.m_themeItems[10].m_colors, firstUserColours);
}

void TestTheme::failedSaveIsReported()
{
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(NuvTheme::storeFile()));
    NuvTheme theme;
    QString error;
    // Saving onto a folder fails, reports a non-empty message and leaves the folder in place.
    QVERIFY(!theme.saveTheme(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(NuvTheme::storeFile()).isDir());

    // A name holding characters XML cannot carry still leaves a readable file.
    init();
    // The tab is allowed in XML and is kept; the 0x01 control character is dropped on save, as the
    // reread name shows.
    theme.m_themeItems.append({QString("Tab\tand\x01" "control"), NuvTheme::defaultColors()});
    // The error argument may be left out.
    QVERIFY(theme.saveTheme());
    NuvTheme reread;
    QCOMPARE(reread.m_themeItems.size(), 11);
    QCOMPARE(reread.m_themeItems.last().m_szName, QString("Tab\tandcontrol"));
}

void TestTheme::shortAndEmptyListsStayInRange()
{
    // A user palette with only three colours: lookups past them must fall back instead of reading
    // beyond the list.
    NuvTheme theme;
    theme.m_themeItems.append({"Three", colours({"#ff0000", "#00ff00", "#0000ff"})});
    // Row 0 of a missing column is the default base colour; row 5 its darkest shade.
    QCOMPARE(theme.getThemeColor("Three", 7), NuvTheme::defaultColors()[7]);
    // Index 2 is among the three given colours and returns the stored blue.
    QCOMPARE(theme.getThemeColor("Three", 2), QColor(Qt::blue));
    // 57 reads as row 5 of column 7, a shade of the default for that missing column, so it is
    // darker than the base.
    QVERIFY(theme.getThemeColor("Three", 57).lightness() < NuvTheme::defaultColors()[7].lightness());
    // The parser used for attribute values resolves a missing column the same way.
    QCOMPARE(OgreColourValue2QColor(ParseThemeColor(&theme, "Three", "8")), NuvTheme::defaultColors()[8]);
    // An empty list is completed to the full ten.
    QCOMPARE(NuvTheme::completeColors({}).size(), 10);

    // With no palettes at all every lookup still answers: black, an empty current name and no
    // item.
    theme.m_themeItems.clear();
    QCOMPARE(theme.getThemeColor("presentation", 4), QColor(Qt::black));
    QCOMPARE(theme.currentName(), QString());
    QVERIFY(!theme.findItem("presentation"));
    // Style text does not depend on the palette list.
    QVERIFY(theme.getStyle(3, 2, true, true).contains("<shape"));
    // Saving an empty list succeeds, and a new object still starts with ten palettes, so an empty
    // store does not remove the built-ins.
    QVERIFY(theme.saveTheme());
    QCOMPARE(NuvTheme().m_themeItems.size(), 10);
}

void TestTheme::applyingThemeRecolours_data()
{
    QTest::addColumn<QStringList>("steps"); // "key:whole" or "key:slide", in order
    QTest::addColumn<QString>("shownTheme");
    QTest::addColumn<QString>("documentTheme");
    QTest::addColumn<QString>("secondSlideTheme");

    // Applying to the whole document also overwrites the second slide's gray.
    QTest::newRow("whole document") << QStringList{"flow:whole"} << "flow" << "flow" << "flow";
    // A slide-only change leaves the document theme and the second slide's gray untouched.
    QTest::newRow("current slide only") << QStringList{"flow:slide"} << "flow" << "presentation" << "gray";
    // The later slide-level step overrides the whole-document one for the shown slide only; the
    // second slide keeps flow.
    QTest::newRow("the slide's own theme wins")
        << QStringList{"flow:whole", "presentation:slide"} << "presentation" << "flow" << "flow";
    // Nothing changes, and the document is not marked modified.
    QTest::newRow("an empty key changes nothing") << QStringList{":whole"} << "presentation" << "presentation"
                                                   << "gray";
}

void TestTheme::applyingThemeRecolours()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shownTheme);
    QFETCH(QString, documentTheme);
    QFETCH(QString, secondSlideTheme);

    QOgreGLWidget view(nullptr, false);
    view.resize(640, 360);
    NuvPresentation doc(&view);
    QVERIFY(doc.initialize(twoSquares()));
    view.setNuvPresentation(&doc);
    view.show();
    // Rendering waits until the window is exposed, bounded by the shared test timeout.
    QVERIFY(QTest::qWaitForWindowExposed(&view, nuvtest::kPatienceMs));

    // Reference colours: index 5, the themed square's fill, looked up in each of the two palettes.
    const QColor orange = view.m_pTheme->getThemeColor("presentation", 5);
    const QColor blue = view.m_pTheme->getThemeColor("flow", 5);
    const QImage before = view.renderImage(640, 360);
    // Before any step the themed square follows the document's palette.
    QVERIFY(nearerTo(objectColour(before, kThemedSquare), orange, blue));

    for (const QString& step : steps) {
        const QStringList parts = step.split(':');
        // Steps run in the row's order, since a later one can override an earlier one.
        doc.applyTheme(parts[0], parts[1] == "whole");
    }

    const QColor expected = shownTheme == "flow" ? blue : orange;
    const QColor other = shownTheme == "flow" ? orange : blue;
    // Repaints first so the thumbnail grab reflects the new theme; both the offscreen render and
    // the grabbed view are checked.
    view.repaint();
    QImage grabbed(640, 360, QImage::Format_ARGB32);
    view.grabThumbnail(grabbed);
    for (const QImage& after : {view.renderImage(640, 360), grabbed}) {
        const QColor seen = objectColour(after, kThemedSquare);
        QVERIFY2(nearerTo(seen, expected, other), qPrintable(seen.name()));
        // Explicit colours do not follow the theme.
        const QColor fixedBefore = objectColour(before, kFixedSquare), fixedAfter = objectColour(after, kFixedSquare);
        // The fixed square's 0,0.6,0 fill keeps green dominant and within 4 levels of its colour
        // before the change.
        QVERIFY(fixedAfter.green() > 2 * fixedAfter.red());
        QVERIFY(std::abs(fixedAfter.green() - fixedBefore.green()) <= 4);
    }
    QCOMPARE(doc.m_attribute->attrValue("theme", ""), documentTheme);
    QCOMPARE(doc.getSlideByIdx(1)->m_pAttribute->attrValue("theme", ""), secondSlideTheme);
    // Only the empty-key row leaves the document unmodified.
    QCOMPARE(doc.m_bModified, steps != QStringList{":whole"});

    // The choice is part of the saved document.
    NuvPresentation reopened(nullptr);
    // Serialises the document and parses the text into a new one without a view, so the theme
    // attributes come from the saved form.
    QVERIFY(reopened.initialize(doc.getPresentationDefine(false, false, false)));
    QCOMPARE(reopened.m_attribute->attrValue("theme", ""), documentTheme);
    QCOMPARE(reopened.getSlideByIdx(1)->m_pAttribute->attrValue("theme", ""), secondSlideTheme);
}

void TestTheme::editedColoursShowUnderSameName()
{
    QOgreGLWidget view(nullptr, false);
    NuvPresentation doc(&view);
    QVERIFY(doc.initialize(twoSquares()));
    view.setNuvPresentation(&doc);
    const QColor orange = view.m_pTheme->getThemeColor("presentation", 5);
    // Edits colour 5 of the first palette in place without reapplying any theme; the next render
    // must already show it.
    view.m_pTheme->m_themeItems[0].m_colors[5] = QColor(60, 60, 230);
    const QColor seen = objectColour(view.renderImage(640, 360), kThemedSquare);
    QVERIFY2(nearerTo(seen, QColor(60, 60, 230), orange), qPrintable(seen.name()));
}

NUV_TEST_MAIN(TestTheme)
// Every default style of a shape with text gives the text a face colour of
// its own, in every built-in palette, so text typed onto the shape shows.
void TestTheme::textOnAShapeTakesAnotherColour()
{
    NuvTheme theme;
    for (int shape = 0; shape < 42; ++shape)
        for (int text = 0; text < 12; ++text) {
            QDomDocument style;
            // The style text is parsed as XML; its shape and text elements each carry a fillcolor
            // theme index.
            QVERIFY(style.setContent(theme.getStyle(shape, text, true, true)));
            const int plate = style.documentElement().firstChildElement("shape").attribute("fillcolor").toInt();
            const int face = style.documentElement().firstChildElement("text").attribute("fillcolor").toInt();
            // The two indices must resolve to different colours in every palette, not only differ
            // as numbers.
            for (const NuvThemeItem& palette : theme.m_themeItems)
                QVERIFY2(theme.getThemeColor(palette.m_szName, plate) != theme.getThemeColor(palette.m_szName, face),
                         qPrintable(QString("styles %1 and %2 in %3").arg(shape).arg(text).arg(palette.m_szName)));
        }
}

#include "tst_theme.moc"
