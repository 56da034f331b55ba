/*
 * Checks the style presets and object templates that the build writes into its media tree. Each
 * file must read with its expected root, payload form and a distinct, non-blank icon, and style
 * icons must show their fill colour. Every object library category must hold templates, and each
 * template must load as a node. The property panel must list every file and apply a clicked entry.
 * The helpers find files recursively below a media folder and measure how much of an icon's
 * coloured area lies near a given hue.
 */
#include "nuvapptest.h"
#include "nuvtestlists.h"

#include "kvtpresetfile.h"
#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QListWidget>
#include <QTabWidget>
#include <QSet>

// The style presets and object templates the build writes into the
// program's media tree.
namespace {

QString media()
{
    // NUV_BUILD_SUPPORT_DIR is a compile-time macro, so every test reads the media tree under that
    // fixed build path.
    return QString(NUV_BUILD_SUPPORT_DIR) + "/media";
}

QFileInfoList filesUnder(const QString& folder, const QString& pattern)
{
    QFileInfoList files;
    // Recursive and limited to files, so category subfolders are searched and folders whose names
    // match the pattern are not returned.
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.append(it.fileInfo());
    }
    return files;
}

// How far apart two hues are on the colour wheel, in degrees.
int hueDistance(int a, int b)
{
    // Hues 350 and 10 give d = 340, and min(340, 20) = 20, the short way round the wheel.
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// The share of an icon's clearly coloured pixels whose hue lies near the
// given one.
double shareNearHue(const QImage& icon, int hue)
{
    int coloured = 0, near = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            // Pixels with HSV saturation below 90 or value below 60, out of 255, are skipped, so
            // grey and near-black areas, whose hue means little, do not dilute the share.
            if (c.hsvSaturation() < 90 || c.value() < 60)
                continue;
            ++coloured;
            near += hueDistance(c.hsvHue(), hue) <= 20;
        }
    // An icon with no coloured pixel gives 0, which fails the 0.2 threshold.
    return coloured ? double(near) / coloured : 0.0;
}

} // namespace

class TestLibraryMedia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFileReads_data();
    void everyFileReads();
    void styleIconsShowTheirFill_data();
    void styleIconsShowTheirFill();
    void templatesFillEveryCategory();
    void panelShowsThem();
};

void TestLibraryMedia::initTestCase()
{
    // Textures and outlines the templates name are read from the built tree.
    qputenv("NUV_DATA_DIR", NUV_BUILD_SUPPORT_DIR);
}

void TestLibraryMedia::everyFileReads_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QSize>("iconSize");
    // The minimum counts keep an empty or partly built tree from passing with nothing checked.
    QTest::addColumn<int>("atLeast");
    QTest::newRow("shape styles") << "/styles" << "*.shapestyle" << "shapestyle" << "style" << QSize(84, 84) << 24;
    QTest::newRow("text styles") << "/styles" << "*.textstyle" << "textstyle" << "style" << QSize(84, 84) << 24;
    QTest::newRow("templates") << "/nodes" << "*.nodetemplate" << "nodetemplate" << "node" << QSize(170, 108) << 30;
}

// Each file has its root, a payload of the right form and an icon of its
// own with something drawn on it.
void TestLibraryMedia::everyFileReads()
{
    QFETCH(QString, folder);
    QFETCH(QString, pattern);
    QFETCH(QString, root);
    QFETCH(QString, payload);
    QFETCH(QSize, iconSize);
    QFETCH(int, atLeast);
    const QFileInfoList files = filesUnder(media() + folder, pattern);
    QVERIFY2(files.size() >= atLeast, qPrintable(QString::number(files.size())));
    QSet<QByteArray> pictures;
    for (const QFileInfo& info : files) {
        const QByteArray name = info.fileName().toUtf8();
        KvtPresetFile file;
        QVERIFY2(file.read(info.absoluteFilePath()), name);
        QCOMPARE(file.rootName, root);
        QDomDocument doc;
        QVERIFY2(parseXml(file.attribute(payload), doc), name);
        const QDomElement top = doc.documentElement();
        if (payload == "style") {
            QCOMPARE(top.tagName(), QString("style"));
            const QDomElement element = top.firstChildElement();
            QCOMPARE(element.tagName(), QString(root == "shapestyle" ? "shape" : "text"));
            // A style carries no geometry and, for text, neither the string nor its size, which
            // are the keys the save commands drop.
            QVERIFY2(!element.hasAttribute("width") && !element.hasAttribute("height") && !element.hasAttribute("depth"),
                     name);
            QVERIFY2(!element.hasAttribute("text") && !element.hasAttribute("fontsize"), name);
        } else {
            QCOMPARE(top.tagName(), QString("node"));
        }
        QCOMPARE(file.icon.size(), iconSize);
        int differing = 0;
        // The pixel at (4, 4) serves as the background reference; pixels are compared in 16-level
        // grey steps, so slight differences do not count.
        const QRgb corner = file.icon.pixel(4, 4);
        // Every second row and column: 42 x 42 = 1764 samples for a style icon and 85 x 54 = 4590
        // for a template, of which more than 100 must differ.
        for (int y = 0; y < iconSize.height(); y += 2)
            for (int x = 0; x < iconSize.width(); x += 2)
                differing += qGray(file.icon.pixel(x, y)) / 16 != qGray(corner) / 16;
        QVERIFY2(differing > 100, name); // an object is drawn, not just the background
        // The raw pixel data is the set key, so only icons identical pixel for pixel count as
        // repeats.
        const QByteArray bits(reinterpret_cast<const char*>(file.icon.constBits()), int(file.icon.sizeInBytes()));
        QVERIFY2(!pictures.contains(bits), name); // no two entries look the same
        pictures.insert(bits);
    }
}

void TestLibraryMedia::styleIconsShowTheirFill_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("shape styles") << "*.shapestyle";
    QTest::newRow("text styles") << "*.textstyle";
}

// An opaque, untextured, clearly coloured preset shows its fill colour in
// its icon, so the pictures belong to their styles.
void TestLibraryMedia::styleIconsShowTheirFill()
{
    QFETCH(QString, pattern);
    int checked = 0;
    for (const QFileInfo& info : filesUnder(media() + "/styles", pattern)) {
        KvtPresetFile file;
        QVERIFY(file.read(info.absoluteFilePath()));
        QDomDocument doc;
        QVERIFY(parseXml(file.attribute("style"), doc));
        const QDomElement element = doc.documentElement().firstChildElement();
        const QStringList rgb = element.attribute("fillcolor").split(',');
        // Only presets with three fill components, no texture and full opacity are judged; a
        // missing fillalpha counts as 1.
        if (rgb.size() != 3 || element.hasAttribute("filltexture") || element.attribute("fillalpha", "1").toDouble() < 1)
            continue;
        const QColor fill = QColor::fromRgbF(rgb[0].toDouble(), rgb[1].toDouble(), rgb[2].toDouble());
        // Below a saturation of 120 out of 255 the hue is too weak to test.
        if (fill.hsvSaturation() < 120)
            continue;
        ++checked;
        // More than a fifth of the icon's coloured pixels must lie within 20 degrees of the fill's
        // hue.
        QVERIFY2(shareNearHue(file.icon, fill.hsvHue()) > 0.2, qPrintable(info.fileName()));
    }
    // At least ten presets must pass the filters, so the test cannot succeed having checked almost
    // none.
    QVERIFY(checked >= 10);
}

// Every category of the object library has templates, and each template
// becomes an object of a document.
void TestLibraryMedia::templatesFillEveryCategory()
{
    for (const char* category : {"text", "shape", "frame", "icon", "light"})
        QVERIFY2(!QDir(media() + "/nodes/" + category).entryList({"*.nodetemplate"}, QDir::Files).isEmpty(), category);
    // A presentation with a single slide is enough to load each template into; every addNode must
    // return a node.
    QOgreGLWidget view(nullptr, false);
    NuvPresentation doc(&view);
    QVERIFY(doc.initialize("<presentation><slide name='main'/></presentation>"));
    for (const QFileInfo& info : filesUnder(media() + "/nodes", "*.nodetemplate")) {
        KvtPresetFile file;
        QVERIFY(file.read(info.absoluteFilePath()));
        NuvNode* node = doc.addNode(file.attribute("node"), QString());
        QVERIFY2(node, qPrintable(info.fileName()));
        // A group has no elements of its own, so it must have children; any other node needs a
        // shape or a text element.
        const bool group = node->m_pAttribute->attrValue("type", QString(), true) == "groupnode";
        QVERIFY2(group ? !node->m_children.isEmpty() : node->getNuvElement("shape") || node->getNuvElement("text"),
                 qPrintable(info.fileName()));
    }
}

// The program lists every shipped file, the categories in their order with
// their icons, and a click on a shipped preset or template takes effect.
void TestLibraryMedia::panelShowsThem()
{
    auto window = nuvtest::startWindowWithDocument();
    QVERIFY(window);
    TovraProperty& panel = *window->m_pProperty;
    QVERIFY(nuvtest::listsFilled(panel));
    const auto* shapes = nuvtest::formWidget<QListWidget>(panel, "listShapeStyle");
    const auto* texts = nuvtest::formWidget<QListWidget>(panel, "listTextStyle");
    // Style lists are compared with recursive file counts, category lists with the direct contents
    // of each category folder.
    QCOMPARE(shapes->count(), filesUnder(media() + "/styles", "*.shapestyle").size());
    QCOMPARE(texts->count(), filesUnder(media() + "/styles", "*.textstyle").size());
    auto* library = nuvtest::formWidget<QTabWidget>(panel, "tabNodeTemplate");
    const QStringList categories = {"text", "shape", "frame", "icon", "light"};
    QCOMPARE(library->count(), categories.size());
    for (int i = 0; i < categories.size(); ++i) {
        const QIcon expected(QString(":/res/template_%1.ico").arg(categories[i]));
        // The icons are compared as 16 x 16 rendered images, because QIcon has no equality
        // operator.
        QCOMPARE(library->tabIcon(i).pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage());
        const auto* list = library->widget(i)->findChild<QListWidget*>();
        QCOMPARE(list->count(), QDir(media() + "/nodes/" + categories[i]).entryList({"*.nodetemplate"}).size());
    }

    // The first shape preset colours a selected node; the first text template
    // becomes a new node.
    NuvPresentation* doc = window->m_pPresentation;
    NuvNode* plate = doc->addNode("<node type='basenode' width='40' height='40'><shapeelement shapetype='rect'/></node>", "");
    QVERIFY(plate);
    // Selecting the plate through the manipulator gives the style click a node to act on.
    window->m_pOgreWidget->m_pManipulator->addNode(plate, true);
    QDomDocument preset;
    QVERIFY(parseXml(shapes->item(0)->data(Qt::UserRole).toString(), preset));
    // Emitting itemClicked runs the panel's handler just as a mouse click on the item would.
    emit nuvtest::formWidget<QListWidget>(panel, "listShapeStyle")->itemClicked(shapes->item(0));
    QCOMPARE(plate->getNuvElement("shape")->m_pAttribute->attrValue("fillcolor", ""),
             preset.documentElement().firstChildElement().attribute("fillcolor"));
    window->m_pOgreWidget->m_pManipulator->clearNode(true);
    // The children of the current slide's root are counted before and after, showing that the
    // template added exactly one node.
    const int before = doc->currentSlide()->m_pRoot->m_children.size();
    auto* firstText = library->widget(0)->findChild<QListWidget*>();
    emit firstText->itemClicked(firstText->item(0));
    QCOMPARE(doc->currentSlide()->m_pRoot->m_children.size(), before + 1);
    // Clears the modified flag that the added nodes set.
    doc->setModified(false);
}

NUV_TEST_MAIN(TestLibraryMedia)
#include "tst_librarymedia.moc"
