/*
 * Unit tests, run through Qt Test, for the engine's helper functions. They cover escaping and XML
 * attributes, number formatting and parsing, quaternion and Euler conversion, theme colours,
 * sandbox path mapping, TGA writing checked by ImageMagick, UTF-8 buffer conversion, waiting,
 * directory deletion and nested parallel loops. Each data-driven slot has a _data partner that
 * builds the rows QFETCH reads back. Several tests switch the default QLocale or NUV_WAIT_SCALE
 * and set them back at their end, to the C locale and "0.05"; a failing check returns before that
 * reset.
 */
#include "nuvtestenv.h"
#include "nuvtesttools.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvnumbernotice.h"
#include "nuvpaths.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvtheme.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <atomic>

// Qt Test runs each private slot as one test function, calling the slot named X_data first to
// build the rows that X reads.
class TestHelpers : public QObject
{
    Q_OBJECT
private slots:
    void escapeReadsBack_data();
    void escapeReadsBack();
    void numberTexts_data();
    void numberTexts();
    void strToNumbersUseCLocale();
    void readNumberTakesDrawableNumbers_data();
    void readNumberTakesDrawableNumbers();
    void quaternionEulerRoundTrip();
    void xmlAttributesAreDeterministic();
    void everyAttributeIsRead_data();
    void everyAttributeIsRead();
    void themeColours();
    void parseMultiTexture_data();
    void parseMultiTexture();
    void sandboxPaths();
    void lastOpenPath();
    void tgaReadsBackIdentical();
    void tgaRejectsBadInput();
    void longPathIsRefused();
    void myWaitRunsEventLoopOnGuiThread();
    void myWaitSleepsOnWorker();
    void deleteDirectoryKeepsLinkTargets();
    void parallelWorkWithinParallelWorkFinishes();
};

void TestHelpers::escapeReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "TEXT";
    QTest::newRow("apostrophe and amp") << "Rock 'n' Roll & more";
    QTest::newRow("markup") << "<b>\"x\"</b>";
    QTest::newRow("cjk") << QString::fromUtf8("三维文字 テキスト");
    QTest::newRow("line breaks") << "a\nb\r\nc\td";
}

void TestHelpers::escapeReadsBack()
{
    QFETCH(QString, text);
    // The escaped text sits inside a single-quoted attribute, so apostrophes, ampersands and angle
    // brackets must be escaped. A parser also turns raw line breaks and tabs in attribute values
    // into spaces, so the "line breaks" row reads back only if they are escaped as character
    // references.
    const QString xml = "<e v='" + escape(text) + "'/>";
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    QCOMPARE(doc.documentElement().attribute("v"), text);
}

void TestHelpers::numberTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("simple");
    QTest::addColumn<QString>("sixDigits");
    QTest::newRow("integer") << 300.0f << "300" << "300";
    QTest::newRow("half") << 8.5f << "8.5" << "8.5";
    // getSimpleStr gives the shortest text that reads back to the same float, while Float2Str
    // keeps six significant digits: 2480.315 becomes "2480.31", and 128/255 becomes "0.5019608"
    // against "0.501961".
    QTest::newRow("mm to px") << 2480.315f << "2480.315" << "2480.31";
    QTest::newRow("channel") << 128.0f / 255.0f << "0.5019608" << "0.501961";
    QTest::newRow("negative") << -0.25f << "-0.25" << "-0.25";
    QTest::newRow("zero") << 0.0f << "0" << "0";
}

void TestHelpers::numberTexts()
{
    QFETCH(float, value);
    QFETCH(QString, simple);
    QFETCH(QString, sixDigits);
    QCOMPARE(getSimpleStr(value), simple);
    QCOMPARE(Float2Str(value), sixDigits);
    // Round trip: the simple text must parse back to exactly the same float, not just a close one.
    QCOMPARE(getSimpleStr(value).toFloat(), value);
}

void TestHelpers::strToNumbersUseCLocale()
{
    // German uses a decimal comma, so these checks show that parsing and formatting ignore the
    // default locale: "2,5" is no number and gives 0, and surrounding spaces are accepted.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(Str2Float(" 2.5 "), 2.5f);
    QCOMPARE(Str2Float("2,5"), 0.0f);
    QCOMPARE(Str2Float("abc"), 0.0f);
    QCOMPARE(Str2Int(" 42 "), 42);
    QCOMPARE(Str2Int("x"), 0);
    QCOMPARE(Float2Str(1.5f), QString("1.5"));
    QLocale::setDefault(QLocale::c());
}

void TestHelpers::readNumberTakesDrawableNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asFloat");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("told"); // as a number the program cannot draw with

    QTest::newRow("plain") << "2.5" << false << true << 2.5 << false;
    QTest::newRow("negative") << "-40" << true << true << -40.0 << false;
    QTest::newRow("plus sign") << "+7" << true << true << 7.0 << false;
    QTest::newRow("spaces around") << " \t12.25 \n" << true << true << 12.25 << false;
    QTest::newRow("exponent") << "-3e2" << true << true << -300.0 << false;
    QTest::newRow("negative exponent") << "1.5E-3" << false << true << 0.0015 << false;
    QTest::newRow("largest float") << "3.4e38" << true << true << 3.4e38 << false;
    // 1e39 fits a double but is past the largest float, about 3.4e38, so the same text is read or
    // refused according to asFloat.
    QTest::newRow("past a float, as a double") << "1e39" << false << true << 1e39 << false;
    QTest::newRow("past a float") << "1e39" << true << false << 0.0 << true;
    QTest::newRow("past a float, negative") << "-1e39" << true << false << 0.0 << true;
    QTest::newRow("past a double") << "1e400" << false << false << 0.0 << true;
    QTest::newRow("nan") << "nan" << false << false << 0.0 << true;
    QTest::newRow("NaN in capitals") << "NaN" << true << false << 0.0 << true;
    QTest::newRow("inf") << "inf" << false << false << 0.0 << true;
    QTest::newRow("-inf") << "-inf" << true << false << 0.0 << true;
    // Text that is no number at all is refused quietly; only infinities, NaN and out-of-range
    // values raise the unusable signal.
    QTest::newRow("empty") << "" << true << false << 0.0 << false;
    QTest::newRow("spaces only") << "   " << false << false << 0.0 << false;
    QTest::newRow("garbage") << "abc" << true << false << 0.0 << false;
    QTest::newRow("trailing text") << "2.5px" << true << false << 0.0 << false;
    QTest::newRow("two numbers") << "1 2" << false << false << 0.0 << false;
    QTest::newRow("decimal comma") << "2,5" << true << false << 0.0 << false;
    QTest::newRow("thousands separator") << "1,000.5" << false << false << 0.0 << false;
    QTest::newRow("hexadecimal") << "0x10" << false << false << 0.0 << false;
}

// Finite numbers in the C locale are read whatever the user's locale; what
// is no number leaves the value to its default, and a number the program
// cannot draw with is said besides.
void TestHelpers::readNumberTakesDrawableNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, asFloat);
    QFETCH(bool, read);
    QFETCH(double, value);
    QFETCH(bool, told);
    QLocale::setDefault(QLocale(QLocale::German));
    NuvNumberNotice::instance().forget();
    QSignalSpy said(&NuvNumberNotice::instance(), &NuvNumberNotice::unusable);
    // The sentinel 77 shows that a refused read leaves the caller's value untouched.
    const double kept = 77;
    double got = kept;
    QCOMPARE(readNumber(text, got, asFloat), read);
    // The locale is restored before the remaining comparisons.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(got, read ? value : kept);
    QCOMPARE(said.size(), told ? 1 : 0);
}

void TestHelpers::quaternionEulerRoundTrip()
{
    // Euler degrees 30, -45 and 60 must come back within 1e-3 degrees.
    const Ogre::Quaternion q = convertEuler2Quaternion(30, -45, 60);
    float x, y, z;
    convertQuaternion2Euler(q, x, y, z);
    QVERIFY(qAbs(x - 30) < 1e-3 && qAbs(y + 45) < 1e-3 && qAbs(z - 60) < 1e-3);
    // The string form must carry the quaternion within 1e-5 per component; IDENTITY is the
    // fallback for unreadable text.
    const Ogre::Quaternion back = Str2Quaternion(Quaternion2Str(q), Ogre::Quaternion::IDENTITY);
    QVERIFY(qAbs(back.w - q.w) < 1e-5 && qAbs(back.x - q.x) < 1e-5 && qAbs(back.y - q.y) < 1e-5 && qAbs(back.z - q.z) < 1e-5);
    // Three parts are Euler degrees.
    QVERIFY(Str2Quaternion("30,-45,60", Ogre::Quaternion::IDENTITY) == q);
    // Two parts are not a vector, so the given default (7,7,7) is returned.
    QCOMPARE(Str2Vector3("1,2", Ogre::Vector3(7, 7, 7)), Ogre::Vector3(7, 7, 7));
}

void TestHelpers::xmlAttributesAreDeterministic()
{
    // setXmlAttribute rewrites the element with attributes sorted by name (a, b, m, z), writes the
    // apostrophe as &apos; and keeps the existing &amp; escaped.
    QString xml = "<shape z='1' a='2' m='x&amp;y'/>";
    setXmlAttribute(xml, "b", "it's");
    QCOMPARE(xml, QString("<shape a='2' b='it&apos;s' m='x&amp;y' z='1'/>"));
    QMap<QString, QString> attrs;
    getXmlAttribute(xml, attrs);
    QCOMPARE(attrs.value("b"), QString("it's"));
    QString notXml = "plain text";
    // Text that is not an element is left unchanged.
    setXmlAttribute(notXml, "a", "1");
    QCOMPARE(notXml, QString("plain text"));
    QDomDocument doc;
    doc.setContent(QString("<e n='' f='2.5'/>"));
    const QDomElement e = doc.documentElement();
    // An empty attribute is returned as empty text; a missing one gives the default. For an int,
    // the empty value does not parse, so the default 7 comes back.
    QCOMPARE(GetXmlNodeValue(e, "n", "d"), QString(""));
    QCOMPARE(GetXmlNodeValue(e, "missing", "d"), QString("d"));
    QCOMPARE(GetXmlNodeValue(e, "n", 7), 7);
    QCOMPARE(GetXmlNodeValue(e, "f", 0.0f), 2.5f);
}

void TestHelpers::everyAttributeIsRead_data()
{
    QTest::addColumn<int>("count");
    // Rows cover no attributes, one, the neighbouring counts 32 and 33, and 256.
    for (const int count : {0, 1, 32, 33, 256})
        QTest::newRow(qPrintable(QString("%1 attributes").arg(count))) << count;
}

// However many attributes an element has, each is read with its value as
// written: quotes, markup, spaces, line breaks and names of every form.
void TestHelpers::everyAttributeIsRead()
{
    QFETCH(int, count);
    const QStringList values = {"plain", "\"quoted\" it's", "a<b>&amp;c", " spaced  out ", "two\nlines\tand tab",
                                QString::fromUtf8("三维"), ""};
    const QStringList names = {"n", "with-dash", "with.dot", "x:prefixed", "_under", "N9"};
    QMap<QString, QString> written;
    for (int i = 0; i < count; ++i)
        written.insert(names[i % names.size()] + QString::number(i), values[i % values.size()]);
    QDomDocument doc;
    QDomElement e = doc.createElement("e");
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        e.setAttribute(it.key(), it.value());
    // The child's own attribute must not appear among the root element's attributes.
    e.appendChild(doc.createElement("child")).toElement().setAttribute("inner", "not mine");
    doc.appendChild(e);
    QDomDocument read;
    // An indent of -1 serialises without added whitespace, so only the attribute values carry
    // spaces and line breaks.
    QVERIFY(parseXml(doc.toString(-1), read));
    QCOMPARE(xmlAttributes(read.documentElement()), written);
}

void TestHelpers::themeColours()
{
    NuvTheme theme;
    QVERIFY(theme.m_themeItems.size() >= 10);
    QCOMPARE(theme.m_themeItems.first().m_szName, QString("presentation"));
    // The test expects index 14 to be lighter than index 4 and index 54 to be darker.
    const QColor base = theme.getThemeColor("presentation", 4);
    const QColor tint = theme.getThemeColor("presentation", 14);
    const QColor shade = theme.getThemeColor("presentation", 54);
    QVERIFY(tint.lightness() > base.lightness());
    QVERIFY(shade.lightness() < base.lightness());
    const Ogre::ColourValue c = ParseThemeColor(&theme, "presentation", "4");
    QCOMPARE(OgreColourValue2QColor(c).rgb(), base.rgb());
    const Ogre::ColourValue white(1, 1, 1, 1);
    // Each malformed value gives opaque white, including a pipe-joined pair and a two-part list.
    for (const char* bad : {"", "1,0,0|0,1,0", "60", "-1", "x,y,z", "1,2"})
        QCOMPARE(ParseThemeColor(&theme, "presentation", bad), white);
    // Without a theme an index cannot be resolved and gives white, but an explicit r,g,b triple is
    // used with alpha 1.
    QCOMPARE(ParseThemeColor(nullptr, "", "3"), white);
    QCOMPARE(ParseThemeColor(nullptr, "", "1,0,0.5"), Ogre::ColourValue(1, 0, 0.5f, 1));
}

void TestHelpers::parseMultiTexture_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("texture");
    QTest::addColumn<QString>("multi");
    QTest::newRow("texture only") << "textures/effect1.jpg" << "textures/effect1.jpg" << "";
    QTest::newRow("both") << "textures/a.jpg|<multexture texture1='x'/>" << "textures/a.jpg" << "<multexture texture1='x'/>";
    QTest::newRow("multi only") << "<multexture texture1='x'/>" << "" << "<multexture texture1='x'/>";
    // The pipe splits off the multi-texture part only when markup follows it; two plain names stay
    // joined as the texture.
    QTest::newRow("joined values") << "a.jpg|b.jpg" << "a.jpg|b.jpg" << "";
}

void TestHelpers::parseMultiTexture()
{
    QFETCH(QString, value);
    QString tex, multi;
    ::parseMultiTexture(value, tex, multi);
    QTEST(tex, "texture");
    QTEST(multi, "multi");
}

void TestHelpers::sandboxPaths()
{
    const QString root = nuvtest::sandbox().path();
    // Every path derives from the sandbox root. Relative names join under root/data plus the given
    // folder, an empty name gives that folder with a trailing slash, and absolute paths pass
    // through unchanged.
    QCOMPARE(getAppdataPath(), root + "/config/skorva.ini");
    QCOMPARE(file2LocalPath("", "/media"), root + "/data/media/");
    QCOMPARE(file2LocalPath("textures/a.jpg", "/media"), root + "/data/media/textures/a.jpg");
    QCOMPARE(file2LocalPath("/abs/x.jpg", "/media"), QString("/abs/x.jpg"));
    QString p = root + "/data/media/textures/a.jpg";
    // local2RelativePath strips the media prefix; a path outside it is returned unchanged.
    QCOMPARE(local2RelativePath(p), QString("textures/a.jpg"));
    QString outside = "/tmp/elsewhere/a.jpg";
    QCOMPARE(local2RelativePath(outside), QString("/tmp/elsewhere/a.jpg"));
}

void TestHelpers::lastOpenPath()
{
    // An empty name gives the home directory, and a bare name with no stored folder comes back as
    // given.
    QCOMPARE(getLastOpenPath(5, ""), QDir::homePath());
    QCOMPARE(getLastOpenPath(5, "name.kvt"), QString("name.kvt"));
    const QString folder = nuvtest::sandbox().path() + "/docs";
    QDir().mkpath(folder);
    setLastOpenPath(5, folder + "/a.kvt");
    // Storing a file's path remembers its folder, which another file name is then joined to;
    // storing a folder itself returns it for an empty name.
    QCOMPARE(getLastOpenPath(5, "b.kvt"), folder + "/b.kvt");
    setLastOpenPath(5, folder);
    QCOMPARE(getLastOpenPath(5, ""), folder);
}

void TestHelpers::tgaReadsBackIdentical()
{
    // A picture with runs and noise exercises both packet kinds.
    const int w = 300, h = 7;
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < 150 ? qRgba(10, 20, 30, 255) : qRgba(x * 7, y * 31, (x * y) & 255, (x * 13) & 255));
    const QString path = nuvtest::sandbox().path() + "/out.tga";
    // Four bytes per pixel; 0 means the file was written.
    QCOMPARE(tga_write_rle(path, w, h, img.constBits(), 4), 0);

    QByteArray rgba;
    // ImageMagick writes raw 8-bit RGBA to its output, which must match the source pixel for
    // pixel.
    QVERIFY2(nuvtest::toolSucceeds("convert", {path, "-depth", "8", "rgba:-"}, &rgba), "ImageMagick did not read it");
    QCOMPARE(rgba.size(), w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Offset (y*w+x)*4: pixel x=2, y=1 starts at (300+2)*4 = 1208.
            const uchar* p = reinterpret_cast<const uchar*>(rgba.constData()) + (y * w + x) * 4;
            QCOMPARE(qRgba(p[0], p[1], p[2], p[3]), img.pixel(x, y));
        }
}

void TestHelpers::tgaRejectsBadInput()
{
    const uchar px[4] = {1, 2, 3, 4};
    const QString path = nuvtest::sandbox().path() + "/bad.tga";
    // Zero width, no pixel data, two bytes per pixel and a missing directory each give -1.
    QCOMPARE(tga_write_rle(path, 0, 1, px, 4), -1);
    QCOMPARE(tga_write_rle(path, 1, 1, nullptr, 4), -1);
    QCOMPARE(tga_write_rle(path, 1, 1, px, 2), -1);
    QCOMPARE(tga_write_rle(nuvtest::sandbox().path() + "/no/such/dir/x.tga", 1, 1, px, 4), -1);
}

void TestHelpers::longPathIsRefused()
{
    char buffer[256];
    const QString longPath = "/tmp/" + QString(300, 'a');
    QVERIFY(!convertUTF8toAnsi(longPath, buffer));
    // On refusal the buffer is left as an empty string.
    QCOMPARE(buffer[0], '\0');
    // The 256-byte buffer holds 255 bytes plus the terminator; 256 bytes do not fit.
    QVERIFY(!convertUTF8toAnsi(QString(256, 'b'), buffer));
    QVERIFY(convertUTF8toAnsi(QString(255, 'b'), buffer));
    // Multi-byte characters count by their bytes.
    QVERIFY(!convertUTF8toAnsi(QString(254, 'b') + QString::fromUtf8("é"), buffer));
    QVERIFY(convertUTF8toAnsi(QString::fromUtf8("/tmp/ü.kvt"), buffer));
    // The buffer holds the UTF-8 bytes unchanged.
    QCOMPARE(QByteArray(buffer), QString::fromUtf8("/tmp/ü.kvt").toUtf8());
}

void TestHelpers::myWaitRunsEventLoopOnGuiThread()
{
    // A scale of 1 makes myWait wait the full time; the test expects at least 50 ms of a 60 ms
    // wait.
    qputenv("NUV_WAIT_SCALE", "1");
    bool fired = false;
    // The 5 ms timer can fire only if myWait processes events while it waits on the GUI thread.
    QTimer::singleShot(5, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    myWait(60);
    QVERIFY(fired);
    QVERIFY(t.elapsed() >= 50);
    qputenv("NUV_WAIT_SCALE", "0.05");
}

void TestHelpers::myWaitSleepsOnWorker()
{
    qputenv("NUV_WAIT_SCALE", "1");
    qint64 elapsed = 0;
    // The worker thread runs no event loop, yet the 40 ms wait must still last at least 35 ms.
    QThread* worker = QThread::create([&] {
        QElapsedTimer t;
        t.start();
        myWait(40);
        elapsed = t.elapsed();
    });
    worker->start();
    // The thread is deleted only after it has finished, within 5 seconds.
    QVERIFY(worker->wait(5000));
    delete worker;
    QVERIFY(elapsed >= 35);
    qputenv("NUV_WAIT_SCALE", "0.05");
}

void TestHelpers::deleteDirectoryKeepsLinkTargets()
{
    const QString root = nuvtest::sandbox().path();
    QDir().mkpath(root + "/keep");
    QFile keepFile(root + "/keep/precious.txt");
    QVERIFY(keepFile.open(QIODevice::WriteOnly));
    keepFile.write("x");
    keepFile.close();
    QDir().mkpath(root + "/gone/sub");
    // The symlink inside the doomed tree points at keep; deleting must remove the link without
    // following it into precious.txt.
    QVERIFY(QFile::link(root + "/keep", root + "/gone/sub/link"));
    QVERIFY(deleteDirectory(QFileInfo(root + "/gone")));
    QVERIFY(!QFileInfo::exists(root + "/gone"));
    QVERIFY(QFileInfo::exists(root + "/keep/precious.txt"));
    // The home directory and the filesystem root are refused.
    QVERIFY(!deleteDirectory(QFileInfo(QDir::homePath())));
    QVERIFY(!deleteDirectory(QFileInfo("/")));
}

// Meshes of many nodes are built in parallel, and each extrudes its letters
// in parallel: every piece of the inner work runs, none waits for ever.
void TestHelpers::parallelWorkWithinParallelWorkFinishes()
{
    // Four outer tasks per ideal thread keep every worker busy while each task starts its own
    // inner loop. Slot i*inner+j, for example i=2, j=3 → 21, must be incremented exactly once.
    const int outer = 4 * QThread::idealThreadCount(), inner = 9;
    std::vector<std::atomic<int>> done(size_t(outer * inner));
    forEachInParallel(outer, [&](int i) { forEachInParallel(inner, [&](int j) { ++done[size_t(i * inner + j)]; }); });
    for (const std::atomic<int>& d : done)
        QCOMPARE(d.load(), 1);
}

NUV_TEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
