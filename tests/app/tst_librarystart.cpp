#include "nuvtestenv.h"
#include "nuvtestlists.h"

#include "kvttemplate.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_kvttemplate.h"

#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"

#include <QBuffer>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

// The program starting on a library as large as a user's may grow: styles
// whose pictures are 1-bit PNGs of 9999 x 9999 pixels (a few kilobytes of
// file each), and folders of thousands of object and document templates.
namespace {

constexpr int kBigStyles = 3;
constexpr int kObjectTemplates = 3000;
constexpr int kDocumentTemplates = 2000;

QByteArray pictureBytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray hugeMonoPng()
{
    QImage image(9999, 9999, QImage::Format_Mono);
    image.fill(1);
    return pictureBytes(image, "PNG");
}

QByteArray smallJpeg()
{
    QImage image(170, 108, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    return pictureBytes(image, "JPG");
}

// A style or object template file: the payload attribute and the picture.
QByteArray libraryFile(const QString& root, const QString& key, const QString& payload, const QByteArray& picture)
{
    return packXmlFrame(QString("<%1 %2=\"%3\"><icon>%4</icon></%1>")
                            .arg(root, key, escape(payload), QString::fromLatin1(picture.toBase64())));
}

QString documentTemplate(int i)
{
    static const QString picture = [] {
        QImage image(22, 14, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return QString::fromLatin1(pictureBytes(image, "PNG").toBase64());
    }();
    return QString("<presentation title='t%1'><slide name='main'><icon>%2</icon></slide></presentation>")
        .arg(i)
        .arg(picture);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The i-th of count names in name order, written as the (i * 7 mod count)-th:
// files come in an order other than their names', so the lists show that
// they sort them.
QString numbered(const QString& prefix, int i, int count)
{
    return prefix + QString("%1").arg(i * 7 % count, 5, 10, QChar('0'));
}

QStringList valuesOf(const QListWidget* list)
{
    QStringList values;
    for (int i = 0; i < list->count(); ++i)
        values << list->item(i)->data(Qt::UserRole).toString();
    return values;
}

QString styleOf(int i)
{
    return QString("<style><shape fillcolor='0,0,%1'/></style>").arg(i);
}

QString objectOf(int i)
{
    return QString("<node type='basenode' name='n%1'/>").arg(i);
}

// The payloads of count library entries in name order.
QStringList inNameOrder(int count, const std::function<QString(int)>& payload)
{
    QMap<QString, QString> byName;
    for (int i = 0; i < count; ++i)
        byName.insert(numbered("", i, count), payload(i));
    return byName.values();
}

// Pictures held at most at the size the list shows them.
QString iconLargerThanShown(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        for (const QSize& size : list->item(i)->icon().availableSizes())
            if (size.width() > list->iconSize().width() || size.height() > list->iconSize().height())
                return QString("entry %1 holds %2 x %3").arg(i).arg(size.width()).arg(size.height());
    return QString();
}

} // namespace

class TestLibraryStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bigIconsAndManyFilesStart();

private:
    static QListWidget* styleList(TovraMain& window);
    static QListWidget* commonTemplates(TovraMain& window);
    static bool everythingListed(TovraMain& window);
};

void TestLibraryStart::initTestCase()
{
    const QByteArray huge = hugeMonoPng();
    QVERIFY(huge.size() < 64 << 10);
    for (int i = 0; i < kBigStyles; ++i)
        QVERIFY(writeBytes(file2LocalPath(numbered("big", i, kBigStyles) + ".shapestyle", "/media/styles"),
                           libraryFile("shapestyle", "style", styleOf(i), huge)));
    const QByteArray jpeg = smallJpeg();
    for (int i = 0; i < kObjectTemplates; ++i)
        QVERIFY(writeBytes(file2LocalPath(numbered("", i, kObjectTemplates) + ".nodetemplate", "/media/nodes"),
                           libraryFile("nodetemplate", "node", objectOf(i), jpeg)));
    for (int i = 0; i < kDocumentTemplates; ++i)
        QVERIFY(writeBytes(file2LocalPath(numbered("", i, kDocumentTemplates) + ".kvt", "/media/template/text"),
                           packXmlFrame(documentTemplate(i))));
}

QListWidget* TestLibraryStart::styleList(TovraMain& window)
{
    return nuvtest::formWidget<QListWidget>(*window.m_pProperty, "listShapeStyle");
}

QListWidget* TestLibraryStart::commonTemplates(TovraMain& window)
{
    auto* library = nuvtest::formWidget<QTabWidget>(*window.m_pProperty, "tabNodeTemplate");
    return library->count() ? library->widget(0)->findChild<QListWidget*>() : nullptr;
}

bool TestLibraryStart::everythingListed(TovraMain& window)
{
    QListWidget* templates = commonTemplates(window);
    return styleList(window)->count() == kBigStyles && templates && templates->count() == kObjectTemplates
           && window.m_pTemplate && window.m_pTemplate->ui->listText->count() == kDocumentTemplates;
}

// The window comes up with its document and its event loop keeps turning
// while the lists fill; each list ends with every file once, in name order,
// and no picture is held larger than the list shows it. Decoding the styles'
// pictures at 4096 x 4096 on the window's thread, one list item after the
// other, kept the window from its document for about a minute.
void TestLibraryStart::bigIconsAndManyFilesStart()
{
    nuvtest::closeEveryDialog();
    std::unique_ptr<TovraMain> window;
    int turnsWhileFilling = 0;
    QTimer turns;
    connect(&turns, &QTimer::timeout, this, [&] {
        if (window && window->m_pPresentation && !everythingListed(*window))
            ++turnsWhileFilling;
    });
    turns.start(10);
    window = std::make_unique<TovraMain>(nullptr);
    window->show();
    QTRY_VERIFY(window->m_pPresentation != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(everythingListed(*window), nuvtest::kFillPatienceMs);
    turns.stop();
    QVERIFY2(turnsWhileFilling > 0, "the lists were filled before the window answered");

    QCOMPARE(valuesOf(styleList(*window)), inNameOrder(kBigStyles, styleOf));
    QCOMPARE(valuesOf(commonTemplates(*window)), inNameOrder(kObjectTemplates, objectOf));
    QCOMPARE(valuesOf(window->m_pTemplate->ui->listText), inNameOrder(kDocumentTemplates, documentTemplate));
    for (QListWidget* list : {styleList(*window), commonTemplates(*window), window->m_pTemplate->ui->listText}) {
        QVERIFY(!list->item(0)->icon().isNull());
        const QString larger = iconLargerThanShown(list);
        QVERIFY2(larger.isEmpty(), qPrintable(list->objectName() + ": " + larger));
    }
    window->m_pPresentation->setModified(false);
}

NUV_TEST_MAIN(TestLibraryStart)
#include "tst_librarystart.moc"
