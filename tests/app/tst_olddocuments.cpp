// Documents the program saved at commit 17b43b7, kept as it wrote them
// (fixtures/olddocuments; the media of each package in its media folder):
// each opens through the main window, shows what it holds, and keeps every
// value through a save with this program and a reopen.
#include "nuvapptest.h"
#include "nuvtestwatch.h"

#include "tovramain.h"

#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDirIterator>
#include <QDomDocument>

namespace {

QString fixtures()
{
    return QStringLiteral(NUV_TESTS_SOURCE_DIR "/app/fixtures/olddocuments");
}

// Copies a fixture, a document file or a package folder with its media,
// into folder; returns where the document is there.
QString copyFixture(const QString& name, const QString& folder)
{
    const QFileInfo source(fixtures() + "/" + name);
    const QString root = source.path();
    const QString packageFolder = QFileInfo(root).fileName();
    const bool package = QFileInfo(root) != QFileInfo(fixtures());
    if (!package) {
        const QString target = folder + "/" + source.fileName();
        return QFile::copy(source.filePath(), target) ? target : QString();
    }
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = folder + "/" + packageFolder + file.mid(root.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return QString();
    }
    return folder + "/" + packageFolder + "/" + source.fileName();
}

QString readDocument(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? unpackXmlFrame(file.readAll()) : QString();
}

using Values = QMap<QString, QString>;

// An element's values by path: its attributes, those of a define held in
// an attribute ("background.backgroundimage") and those of its child
// elements ("textelement.fillcolor", "keyframe#1.pos"), slide thumbnails
// left out.
void flatten(const QDomElement& element, const QString& prefix, Values& out)
{
    const QDomNamedNodeMap attrs = element.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QString key = prefix + attrs.item(i).nodeName(), value = attrs.item(i).nodeValue();
        QDomDocument nested;
        if (value.startsWith('<') && parseXml(value, nested))
            flatten(nested.documentElement(), key + ".", out);
        else
            out.insert(key, value);
    }
    QMap<QString, int> seen;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == "icon")
            continue;
        const QString id = child.attribute(child.tagName() == "slide" ? "id" : "nodeid");
        const QString name = id.isEmpty() ? QString("%1#%2").arg(child.tagName()).arg(seen[child.tagName()]++)
                                          : QString("%1 %2").arg(child.tagName(), id);
        flatten(child, prefix + name + ".", out);
    }
}

Values documentValues(const QString& xml)
{
    Values values;
    QDomDocument doc;
    if (parseXml(xml, doc))
        flatten(doc.documentElement(), QString(), values);
    values.remove("icon_compress");
    return values;
}

// The values of written that read lost or changed, one a line.
QString lostValues(const Values& written, const Values& read)
{
    QStringList lost;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (!it.key().endsWith("icon_compress") && read.value(it.key(), "<none>") != it.value())
            lost << QString("%1: %2 -> %3").arg(it.key(), it.value(), read.value(it.key(), "<none>"));
    return lost.join('\n');
}

// What the window told the user since the log was cleared.
QString toldTexts()
{
    QStringList texts;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        texts << r.text;
    return texts.join('\n');
}

int countOf(const QString& xml, const QString& tag)
{
    QDomDocument doc;
    return parseXml(xml, doc) ? doc.elementsByTagName(tag).count() : -1;
}

// The share of a region's pixels within tolerance of a colour.
double shareNear(const QImage& image, const QRect& region, const QColor& colour, int tolerance = 60)
{
    const QRect r = region & image.rect();
    if (r.isEmpty())
        return 0;
    int near = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            near += qAbs(p.red() - colour.red()) <= tolerance && qAbs(p.green() - colour.green()) <= tolerance
                    && qAbs(p.blue() - colour.blue()) <= tolerance;
        }
    return double(near) / (qint64(r.width()) * r.height());
}

} // namespace

class TestOldDocuments : public QObject, nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensShowsAndSavesAgain_data();
    void opensShowsAndSavesAgain();

private:
    bool open(const QString& path);
    QImage frame();
};

void TestOldDocuments::initTestCase()
{
    QVERIFY2(QFileInfo(fixtures()).isDir(), "fixtures/olddocuments");
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestOldDocuments::cleanupTestCase()
{
    closeWindow();
}

bool TestOldDocuments::open(const QString& path)
{
    nuvtest::answerOpenWith(path);
    NuvPrompt::clearLog();
    const bool opened = m_window->on_open_triggered();
    nuvtest::installDefaultHandler();
    return opened && doc()->m_szFile == path;
}

QImage TestOldDocuments::frame()
{
    view()->repaint();
    QImage image(view()->size(), QImage::Format_ARGB32);
    view()->grabThumbnail(image, true);
    return image;
}

void TestOldDocuments::opensShowsAndSavesAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("keyFrames");
    // Where the document's media shows: on its object (its node id) or, with
    // id 0, over the whole view; and in which colour, how much of it at least.
    QTest::addColumn<int>("shownOn");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("share");

    QTest::newRow("text, bevel and colours") << "text_bevel.kvt" << 1 << 1 << 0 << 0 << QColor() << 0.0;
    QTest::newRow("shapes from the tool box") << "shapes.kvt" << 1 << 6 << 0 << 0 << QColor() << 0.0;
    QTest::newRow("key frames") << "key_frames.kvt" << 1 << 1 << 3 << 0 << QColor() << 0.0;
    QTest::newRow("lights") << "lights.kvt" << 1 << 1 << 0 << 0 << QColor() << 0.0;
    QTest::newRow("three slides") << "slides.kvt" << 3 << 3 << 0 << 0 << QColor() << 0.0;
    QTest::newRow("start template") << "template_title.kvt" << 1 << 1 << 0 << 0 << QColor() << 0.0;
    QTest::newRow("picture, packaged") << "picture/picture.kvt" << 1 << 1 << 0 << 2 << QColor(20, 160, 60) << 0.3;
    QTest::newRow("fill texture, packaged")
        << "fill_texture/fill_texture.kvt" << 1 << 1 << 0 << 2 << QColor(200, 40, 40) << 0.2;
    QTest::newRow("background picture, packaged")
        << "background_picture/background_picture.kvt" << 1 << 1 << 0 << 0 << QColor(60, 120, 220) << 0.2;
    QTest::newRow("video, packaged") << "video/video.kvt" << 1 << 1 << 0 << 2 << QColor(255, 0, 0) << 0.3;
    QTest::newRow("drawing, packaged") << "drawing/drawing.kvt" << 1 << 1 << 0 << 0 << QColor() << 0.0;
}

void TestOldDocuments::opensShowsAndSavesAgain()
{
    QFETCH(QString, file);
    QFETCH(int, shownOn);
    QFETCH(QColor, colour);
    QFETCH(double, share);
    QTemporaryDir folder;
    const QString path = copyFixture(file, folder.path());
    QVERIFY2(!path.isEmpty(), qPrintable(file));
    const QString written = readDocument(path);
    QTEST(countOf(written, "slide"), "slides");
    QTEST(countOf(written, "node"), "objects");
    QTEST(countOf(written, "keyframe"), "keyFrames");

    QVERIFY2(open(path), qPrintable(toldTexts()));
    QVERIFY2(nuvtest::warnings().isEmpty(), qPrintable(nuvtest::warnings().join('\n')));
    QTEST(doc()->m_slides.size(), "slides");
    const QString read = doc()->getPresentationDefine(false, true, false);
    const QString lost = lostValues(documentValues(written), documentValues(read));
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    if (colour.isValid()) {
        const auto region = [&] {
            return shownOn ? view()->nodeRect(node(shownOn)).toRect() : view()->rect();
        };
        QVERIFY(!region().isEmpty());
        QTRY_VERIFY2(shareNear(frame(), region(), colour) >= share,
                     qPrintable(QString("%1 of the colour").arg(shareNear(frame(), region(), colour))));
    }

    // Saved by this program beside the old file, and opened again.
    const QString again = QFileInfo(path).path() + "/saved again.kvt";
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::SaveFile)
            return again;
        return nuvtest::defaultAnswer(r);
    });
    NuvPrompt::clearLog();
    QVERIFY(m_window->saveAsPresentation());
    nuvtest::installDefaultHandler();
    QVERIFY2(nuvtest::warnings().isEmpty(), qPrintable(nuvtest::warnings().join('\n')));
    QVERIFY(open(again));
    const QString reread = doc()->getPresentationDefine(false, true, false);
    const QString changed = lostValues(documentValues(read), documentValues(reread));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

NUV_TEST_MAIN(TestOldDocuments)
#include "tst_olddocuments.moc"
