#include "nuvtestenv.h"

#include "nuvlistwidget.h"
#include "nuvobjectlib.h"
#include "nuvpolygondesign.h"
#include "nuvshapelib.h"
#include "nuvsvgsetup.h"
#include "nuvtextshapesetup.h"
#include "qpropertydialog.h"

#include "nuvattribute.h"
#include "nuvpaths.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDomDocument>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>

#include <sys/stat.h>

// The panel lives in the library, but its fixed entries show icons that the
// program's resources hold, so it is tried here, inside the program.

namespace {

const char* const kMissing = "<missing>";

QString listFile(const QString& name)
{
    return getDataPath() + "/media/shapes/" + name;
}

void writeListFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(listFile(name)).absolutePath());
    QFile f(listFile(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readListFile(const QString& name)
{
    QFile f(listFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(kMissing);
}

void removeListFiles()
{
    QDir(getDataPath() + "/media/shapes").removeRecursively();
}

NuvListWidget* basicList(NuvShapeLib& lib)
{
    return nuvtest::formWidget<NuvListWidget>(lib, "listbasicshape");
}

NuvListWidget* customList(NuvShapeLib& lib)
{
    return nuvtest::formWidget<NuvListWidget>(lib, "listcustomshape");
}

// The definitions of a list's entries from row on.
QStringList definitions(QListWidget* list, int from = 0)
{
    QStringList out;
    for (int i = from; i < list->count(); ++i)
        out << list->item(i)->data(Qt::UserRole).toString();
    return out;
}

// The attributes of one stored definition, for comparing whatever their order.
QMap<QString, QString> attributesOf(const QString& definition, QString* tag = nullptr)
{
    QDomDocument doc;
    if (!doc.setContent(definition))
        return {{"<not xml>", definition}};
    if (tag)
        *tag = doc.documentElement().tagName();
    QMap<QString, QString> values;
    const QDomNamedNodeMap attrs = doc.documentElement().attributes();
    for (int i = 0; i < attrs.count(); ++i)
        values.insert(attrs.item(i).toAttr().name(), attrs.item(i).toAttr().value());
    return values;
}

// A shown panel, as a host would show it.
struct Panel
{
    Panel()
    {
        lib.resize(345, 425);
        lib.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lib, nuvtest::kPatienceMs));
    }
    NuvShapeLib lib{nullptr};
};

// Right-clicks the list on an entry (row -1: on empty space below them all)
// and clicks the context menu's action with the text; rename gives the
// action another text first, as a translation would.
void runMenu(NuvShapeLib& lib, QListWidget* list, int row, const QString& text, const QString& rename = QString())
{
    const QPoint at = row >= 0 ? list->visualItemRect(list->item(row)).center()
                               : QPoint(list->viewport()->width() - 5, list->viewport()->height() - 5);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    // A disabled entry counts as empty space.
    const bool onEntry = row >= 0 && (list->item(row)->flags() & Qt::ItemIsEnabled);
    QCOMPARE(list->currentRow(), onEntry ? row : -1);
    auto* menu = lib.findChild<QMenu*>();
    QVERIFY(menu && menu->isVisible());
    QStringList texts;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
        texts << a->text();
        if (a->text() == text)
            chosen = a;
    }
    QCOMPARE(texts, (QStringList{"Add Shape", "Edit Shape", "Delete Shape"}));
    if (!rename.isEmpty())
        chosen->setText(rename);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    QVERIFY(!menu->isVisible());
}

// Answers the basic shape dialog: picks the shape type (none: leaves the
// combo as it is), types the number into the first whole-number row, and
// accepts or cancels. Records the type the dialog showed first.
struct ShapeDialogAnswer
{
    QString type;
    int number = -1;
    bool accept = true;
    QString shownType = kMissing;
    int runs = 0;

    ShapeDialogAnswer(const QString& type, int number, bool accept = true)
        : type(type)
        , number(number)
        , accept(accept)
    {
        NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
            if (r.kind != NuvPromptRequest::Exec)
                return nuvtest::defaultAnswer(r);
            ++runs;
            QDialog* dialog = r.dialog;
            if (dialog->windowTitle() != "Shape Property")
                return 0;
            dialog->show();
            auto* types = nuvtest::formWidget<QComboBox>(*dialog, "cmb_shapetype");
            shownType = types->currentText();
            if (!this->type.isEmpty())
                types->setCurrentText(this->type);
            if (this->number >= 0)
                nuvtest::typeNumber(dialog->findChild<QPropertyDialog*>()->findChild<QSpinBox*>(), this->number);
            dialog->hide();
            return this->accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    ShapeDialogAnswer(const ShapeDialogAnswer&) = delete;
};

// Answers the polygon designer as a user: checks what it starts with, draws
// each polygon (canvas points, the last one double-clicked to close it) and
// presses OK, or Cancel when asked.
struct DesignerAnswer
{
    QVector<QPolygon> draw;
    bool accept = true;
    QStringList startedWith{kMissing};
    Qt::WindowFlags flags;
    QStringList drawn;

    explicit DesignerAnswer(const QVector<QPolygon>& draw, bool accept = true)
        : draw(draw)
        , accept(accept)
    {
        NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
            auto* designer = qobject_cast<NuvPolygonDesign*>(r.dialog);
            if (r.kind != NuvPromptRequest::Exec || !designer)
                return nuvtest::defaultAnswer(r);
            flags = designer->windowFlags();
            startedWith.clear();
            for (const QPolygonF& polygon : designer->shapes())
                startedWith << NuvPolygonDesign::pointList(polygon);
            designer->show();
            auto* canvas = nuvtest::formWidget<QWidget>(*designer, "canvas");
            for (const QPolygon& polygon : this->draw) {
                for (const QPoint& point : polygon)
                    QTest::mouseClick(canvas, Qt::LeftButton, {}, point);
                QTest::mouseDClick(canvas, Qt::LeftButton, {}, polygon.last());
            }
            auto* buttons = nuvtest::formWidget<QDialogButtonBox>(*designer, "buttonBox");
            buttons->button(this->accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            drawn = designer->m_polygons;
            return designer->result();
        });
    }
    DesignerAnswer(const DesignerAnswer&) = delete;
};

QVector<NuvPromptRequest> warnings()
{
    QVector<NuvPromptRequest> out;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == NuvPromptRequest::Warning)
            out << r;
    return out;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect paintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(50, 50).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool nearlyEqual(const QRect& a, const QRect& b)
{
    return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.right() - b.right()) <= 1
           && qAbs(a.bottom() - b.bottom()) <= 1;
}

// An outline of 40 units drawn at scale 1: (5,5) to (45,45) and the pen's
// half width around it.
const QRect kFullIcon(4, 4, 42, 42);

} // namespace

class TestNuvShapeLib : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void formAndFixedEntries();
    void objectLibraryForm();
    void loadingListFiles_data();
    void loadingListFiles();
    void savingKeepsEmptyLines_data();
    void savingKeepsEmptyLines();
    void unreadableListFilesShowNothing_data();
    void unreadableListFilesShowNothing();
    void basicAddEditDeleteRoundTrip();
    void customAddEditDeleteRoundTrip();
    void fixedAndForeignLinesOnSave();
    void unwritableListFileIsTold();
    void shapeIcons_data();
    void shapeIcons();
    void tinyOutlines_data();
    void tinyOutlines();
};

void TestNuvShapeLib::init()
{
    removeListFiles();
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
}

void TestNuvShapeLib::formAndFixedEntries()
{
    NuvShapeLib lib(nullptr);
    auto* tabs = nuvtest::formWidget<QTabWidget>(lib, "tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{"Basic", "Custom", "SVG", "Text Shape", "Template"}));
    QCOMPARE(tabs->currentIndex(), 0);
    // The choosers are pages of the panel, their entries dragged out.
    auto* svg = nuvtest::formWidget<NuvSVGSetup>(lib, "svglib");
    auto* glyphs = nuvtest::formWidget<NuvTextShapeSetup>(lib, "textshpelib");
    QVERIFY(!svg->isWindow() && !glyphs->isWindow());
    QVERIFY(svg->findChild<QListWidget*>("listSVG")->dragEnabled());

    for (QListWidget* list : {static_cast<QListWidget*>(basicList(lib)), static_cast<QListWidget*>(customList(lib))}) {
        QCOMPARE(list->iconSize(), QSize(50, 50));
        QCOMPARE(list->gridSize(), QSize(51, 51));
        QVERIFY(list->dragEnabled());
        QCOMPARE(list->viewMode(), QListView::IconMode);
    }
    QCOMPARE(basicList(lib)->movement(), QListView::Static);
    QCOMPARE(customList(lib)->movement(), QListView::Free);
    QCOMPARE(customList(lib)->count(), 0);

    const QStringList fixed{"<text type='1'/>", "<text type='0'/>", "<image/>", "<model3d/>", "<svgfile/>", "",
                            "<shape3d type='cube'/>", "<shape3d type='roundcube'/>", "<shape3d type='sphere'/>",
                            "<shape3d type='cone'/>", "<shape3d type='cylinder'/>", "<shape3d type='tour'/>",
                            "<particle type='Particle/Fireworks'/>", "<particle type='Particle/Sun'/>",
                            "<particle type='Particle/Space'/>", "<particle type='Particle/Rain'/>",
                            "<particle type='Particle/Snow'/>", "<particlemore/>"};
    QCOMPARE(definitions(basicList(lib)), fixed);
    for (int i = 0; i < fixed.size(); ++i) {
        QListWidgetItem* entry = basicList(lib)->item(i);
        QVERIFY(entry->text().isEmpty());
        // Every icon is found in the resources; only the blank cell has none.
        QCOMPARE(entry->icon().isNull(), i == 5);
        QCOMPARE(bool(entry->flags() & Qt::ItemIsEnabled), i != 5);
        QCOMPARE(entry->data(Qt::UserRole).isValid(), i != 5);
    }
    // A drag carries the entry's roles, its definition among them.
    const QModelIndex first = basicList(lib)->model()->index(0, 0);
    std::unique_ptr<QMimeData> drag(basicList(lib)->model()->mimeData({first}));
    QDataStream stream(drag->data("application/x-qabstractitemmodeldatalist"));
    int row = -1, column = -1;
    QMap<int, QVariant> roles;
    stream >> row >> column >> roles;
    QCOMPARE(roles.value(Qt::UserRole).toString(), QString("<text type='1'/>"));
}

void TestNuvShapeLib::objectLibraryForm()
{
    NuvObjectLib lib(nullptr);
    QCOMPARE(lib.size(), QSize(400, 184));
    QCOMPARE(nuvtest::formWidget<QTabWidget>(lib, "tabObjectLibrary")->count(), 0);
}

void TestNuvShapeLib::loadingListFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("shown");
    const QString a = "<customshape polygon0=\"0,0;10,0;5,8\"/>";
    const QString b = "<customshape polygon0=\"0,0;4,0;4,4;0,4\" polygon1=\"1,1;3,1;3,3\"/>";
    QTest::newRow("missing") << QByteArray(kMissing) << QStringList();
    // Every line is an entry, an empty one too.
    QTest::newRow("zero bytes") << QByteArray() << QStringList{""};
    QTest::newRow("two lines") << (a + "\n" + b).toUtf8() << QStringList{a, b};
    QTest::newRow("line feed at the end") << (a + "\n").toUtf8() << QStringList{a, ""};
    QTest::newRow("blank lines") << ("\n" + a + "\n\n" + b).toUtf8() << QStringList{"", a, "", b};
    QTest::newRow("ends at a zero byte") << (a + "\n" + b).toUtf8().append('\0').append("\n<x/>") << QStringList{a, b};
    QTest::newRow("not xml") << QByteArray("polygon0=1,2") << QStringList{"polygon0=1,2"};
    const QString accented = QString::fromUtf8("<customshape name=\"Caf\xc3\xa9 \xc3\xbc\xc3\x9f\" polygon0=\"0,0;9,0;0,9\"/>");
    QTest::newRow("accents in UTF-8") << accented.toUtf8() << QStringList{accented};
}

void TestNuvShapeLib::loadingListFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, shown);
    if (file != kMissing) {
        writeListFile("customshapes.txt", file);
        writeListFile("basicshapes.txt", file);
    }
    NuvShapeLib lib(nullptr);
    QCOMPARE(definitions(customList(lib)), shown);
    QCOMPARE(definitions(basicList(lib), 18), shown);
    // Each stored entry has its outline for icon; a line that is not XML is
    // drawn from the icon's box alone.
    for (int i = 0; i < customList(lib)->count(); ++i)
        QVERIFY(!paintedBounds(iconImage(customList(lib)->item(i)->icon())).isEmpty() || shown.at(i) == "polygon0=1,2" ||
                shown.at(i).isEmpty());
}

// The custom list saves every definition: empty ones after the first
// stored one keep their lines, so what is saved loads back as the same
// entries. Blank lines ahead of the first one leave no line.
void TestNuvShapeLib::savingKeepsEmptyLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("reloaded");
    const QString a = "<customshape polygon0=\"0,0;10,0;5,8\"/>";
    const QString b = "<customshape polygon0=\"0,0;4,0;4,4;0,4\"/>";
    QTest::newRow("empty between") << (a + "\n\n" + b).toUtf8() << (a + "\n\n" + b).toUtf8() << QStringList{a, "", b};
    QTest::newRow("empty at the end") << (a + "\n").toUtf8() << (a + "\n").toUtf8() << QStringList{a, ""};
    QTest::newRow("empty ahead") << ("\n\n" + a + "\n\n\n" + b).toUtf8() << (a + "\n\n\n" + b).toUtf8()
                                 << QStringList{a, "", "", b};
    // With nothing but empty definitions the file goes: no entry comes back.
    QTest::newRow("only empty") << QByteArray("\n") << QByteArray(kMissing) << QStringList();
}

void TestNuvShapeLib::savingKeepsEmptyLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, reloaded);
    writeListFile("customshapes.txt", file);
    {
        NuvShapeLib lib(nullptr);
        QVERIFY(lib.saveCustomShape());
    }
    QCOMPARE(readListFile("customshapes.txt"), saved);
    NuvShapeLib again(nullptr);
    QCOMPARE(definitions(customList(again)), reloaded);
    QVERIFY(warnings().isEmpty());
}

void TestNuvShapeLib::unreadableListFilesShowNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("a real line, then megabytes") << "sparse";
}

// A FIFO would keep the panel waiting for a writer, a device never ends, and
// a list of stored shapes larger than any real one is no list the program
// wrote: each shows no entry, as a missing file does.
void TestNuvShapeLib::unreadableListFilesShowNothing()
{
    QFETCH(QString, kind);
    const QString path = listFile("customshapes.txt");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    else {
        writeListFile("customshapes.txt", "<customshape polygon0=\"0,0;10,0;5,8\"/>\n");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.resize(qint64(17) << 20));
    }
    NuvShapeLib lib(nullptr);
    QCOMPARE(definitions(customList(lib)), QStringList());
}

void TestNuvShapeLib::basicAddEditDeleteRoundTrip()
{
    auto stored = [] { return QString::fromUtf8(readListFile("basicshapes.txt")); };
    {
        Panel p;
        // Add on empty space: the dialog starts as a rectangle.
        ShapeDialogAnswer add("concavepolygon", 7);
        runMenu(p.lib, basicList(p.lib), -1, "Add Shape");
        QCOMPARE(add.shownType, QString("rect"));
        QCOMPARE(basicList(p.lib)->count(), 19);
        QString tag;
        QCOMPARE(attributesOf(stored(), &tag),
                 (QMap<QString, QString>{{"shapetype", "concavepolygon"}, {"sidenum", "7"}}));
        QCOMPARE(tag, QString("basicshape"));
        QCOMPARE(definitions(basicList(p.lib), 18), QStringList{stored()});
        // A seven-pointed star is narrower than its box: scale 1 still.
        const QImage star = iconImage(basicList(p.lib)->item(18)->icon());
        QVERIFY(kFullIcon.contains(paintedBounds(star)));
        QVERIFY(paintedBounds(star).height() > 38);

        // Cancel changes nothing.
        ShapeDialogAnswer cancel("ellipse", -1, false);
        runMenu(p.lib, basicList(p.lib), 18, "Edit Shape");
        QCOMPARE(attributesOf(stored()).value("shapetype"), QString("concavepolygon"));
        QCOMPARE(iconImage(basicList(p.lib)->item(18)->icon()), star);
    }
    {
        Panel p;
        QCOMPARE(basicList(p.lib)->count(), 19);
        // Edit in another language: the entry is replaced, none is added;
        // another type drops the old parameters.
        ShapeDialogAnswer edit("convexpolygon", 4);
        runMenu(p.lib, basicList(p.lib), 18, "Edit Shape", QString::fromUtf8("Form bearbeiten"));
        QCOMPARE(edit.shownType, QString("concavepolygon"));
        QCOMPARE(basicList(p.lib)->count(), 19);
        QCOMPARE(attributesOf(stored()), (QMap<QString, QString>{{"shapetype", "convexpolygon"}, {"sidenum", "4"}}));
        QVERIFY(!stored().contains('\n'));

        // A second shape goes after it, a line of its own: Edit on the blank
        // cell has nothing to edit, so it adds.
        ShapeDialogAnswer second("arrow", -1);
        runMenu(p.lib, basicList(p.lib), 5, "Edit Shape");
        QCOMPARE(second.shownType, QString("rect"));
        QCOMPARE(basicList(p.lib)->count(), 20);
        QCOMPARE(stored().split('\n').size(), 2);
        QCOMPARE(attributesOf(stored().split('\n').at(1)), (QMap<QString, QString>{{"shapetype", "arrow"}}));

        runMenu(p.lib, basicList(p.lib), 18, "Delete Shape");
        QCOMPARE(attributesOf(stored()), (QMap<QString, QString>{{"shapetype", "arrow"}}));
        // Deleting the last stored shape removes the file: no empty entry comes back.
        runMenu(p.lib, basicList(p.lib), 18, "Delete Shape");
        QCOMPARE(readListFile("basicshapes.txt"), QByteArray(kMissing));
        QCOMPARE(basicList(p.lib)->count(), 18);
        // Delete with nothing current does nothing.
        runMenu(p.lib, basicList(p.lib), -1, "Delete Shape");
        QCOMPARE(basicList(p.lib)->count(), 18);
    }
    NuvShapeLib reopened(nullptr);
    QCOMPARE(basicList(reopened)->count(), 18);
    QVERIFY(warnings().isEmpty());
}

void TestNuvShapeLib::customAddEditDeleteRoundTrip()
{
    auto stored = [] { return QString::fromUtf8(readListFile("customshapes.txt")); };
    const QPolygon triangle({{100, 300}, {300, 300}, {200, 100}});
    const QPolygon square({{150, 150}, {250, 150}, {250, 250}, {150, 250}});
    QString first;
    {
        Panel p;
        // OK on an empty design adds nothing.
        DesignerAnswer nothing({});
        runMenu(p.lib, customList(p.lib), -1, "Add Shape");
        QCOMPARE(customList(p.lib)->count(), 0);
        QCOMPARE(readListFile("customshapes.txt"), QByteArray(kMissing));

        DesignerAnswer add({triangle});
        runMenu(p.lib, customList(p.lib), -1, "Add Shape");
        QCOMPARE(add.startedWith, QStringList());
        QCOMPARE(add.flags & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint),
                 Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
        QCOMPARE(add.drawn.size(), 1);
        QString tag;
        QCOMPARE(attributesOf(stored(), &tag), (QMap<QString, QString>{{"polygon0", add.drawn.at(0)}}));
        QCOMPARE(tag, QString("customshape"));
        QCOMPARE(definitions(customList(p.lib)), QStringList{stored()});
        // The icon shows the design as drawn: point up.
        const QImage icon = iconImage(customList(p.lib)->item(0)->icon());
        QVERIFY(nearlyEqual(paintedBounds(icon), kFullIcon));
        QCOMPARE(qAlpha(icon.pixel(8, 8)), 0);
        QCOMPARE(QColor(icon.pixel(10, 42)), QColor(240, 240, 240));
        first = add.drawn.at(0);
    }
    {
        Panel p;
        QCOMPARE(customList(p.lib)->count(), 1);
        // Cancel changes nothing.
        DesignerAnswer cancel({square}, false);
        runMenu(p.lib, customList(p.lib), 0, "Edit Shape");
        QCOMPARE(attributesOf(stored()), (QMap<QString, QString>{{"polygon0", first}}));

        // Edit, in another language: the designer starts from the stored
        // shape, and a second polygon joins it in the same entry.
        DesignerAnswer edit({square});
        runMenu(p.lib, customList(p.lib), 0, "Edit Shape", QString::fromUtf8("Modifier la forme"));
        QCOMPARE(edit.startedWith, QStringList{first});
        QCOMPARE(customList(p.lib)->count(), 1);
        QCOMPARE(attributesOf(stored()), (QMap<QString, QString>{{"polygon0", first}, {"polygon1", edit.drawn.at(1)}}));

        // Deleting the last shape removes the file: nothing comes back.
        runMenu(p.lib, customList(p.lib), 0, "Delete Shape");
        QCOMPARE(readListFile("customshapes.txt"), QByteArray(kMissing));
    }
    NuvShapeLib reopened(nullptr);
    QCOMPARE(customList(reopened)->count(), 0);
    QVERIFY(warnings().isEmpty());
}

void TestNuvShapeLib::fixedAndForeignLinesOnSave()
{
    const QString accented = QString::fromUtf8("<basicshape name=\"Caf\xc3\xa9 \xc3\xbc\" shapetype=\"ellipse\"/>");
    writeListFile("basicshapes.txt", (accented + "\n<customshape polygon0=\"0,0;1,0;0,1\"/>").toUtf8());
    {
        Panel p;
        QCOMPARE(basicList(p.lib)->count(), 20);
        // Deleting a fixed entry saves the page: its foreign line is dropped,
        // the accented one survives byte for byte.
        runMenu(p.lib, basicList(p.lib), 0, "Delete Shape");
        QCOMPARE(readListFile("basicshapes.txt"), accented.toUtf8());
    }
    NuvShapeLib reopened(nullptr);
    QCOMPARE(basicList(reopened)->item(0)->data(Qt::UserRole).toString(), QString("<text type='1'/>"));
    QCOMPARE(definitions(basicList(reopened), 18), QStringList{accented});
}

void TestNuvShapeLib::unwritableListFileIsTold()
{
    QDir().mkpath(listFile("basicshapes.txt")); // a folder stands where the file belongs
    Panel p;
    ShapeDialogAnswer add("ellipse", -1);
    runMenu(p.lib, basicList(p.lib), -1, "Add Shape");
    QCOMPARE(basicList(p.lib)->count(), 19); // the list keeps the change
    QCOMPARE(warnings().size(), 1);
    QVERIFY2(warnings().at(0).text.contains(listFile("basicshapes.txt")), qPrintable(warnings().at(0).text));
}

void TestNuvShapeLib::shapeIcons_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<bool>("isCustom");
    QTest::addColumn<QRect>("painted");
    QTest::addColumn<QPoint>("filled");
    QTest::addColumn<QPoint>("clear");
    // Up in the outline is up in the icon.
    QTest::newRow("rect, 40 units at scale 1")
        << "<basicshape shapetype='rect'/>" << false << kFullIcon << QPoint(25, 25) << QPoint(2, 2);
    QTest::newRow("quarter arc, 20 units at scale 2")
        << "<basicshape shapetype='arc' startangle='0' sweeplength='90'/>" << false << kFullIcon << QPoint(42, 8)
        << QPoint(42, 42);
    QTest::newRow("ellipse with a hole") << "<basicshape shapetype='ellipse' hole='0.5'/>" << false << kFullIcon
                                         << QPoint(25, 8) << QPoint(25, 25);
    QTest::newRow("freehand square with a square hole")
        << "<customshape polygon0='0,0;40,0;40,40;0,40' polygon1='10,10;30,10;30,30;10,30'/>" << true << kFullIcon
        << QPoint(8, 25) << QPoint(25, 25);
    QTest::newRow("not xml: the icon's box") << "polygon" << false << kFullIcon << QPoint(25, 25) << QPoint(2, 2);
    QTest::newRow("no area: blank") << "<basicshape shapetype='arc' sweeplength='0'/>" << false << QRect()
                                    << QPoint(-1, -1) << QPoint(25, 25);
}

void TestNuvShapeLib::shapeIcons()
{
    QFETCH(QString, definition);
    QFETCH(bool, isCustom);
    QFETCH(QRect, painted);
    QFETCH(QPoint, filled);
    QFETCH(QPoint, clear);
    writeListFile(isCustom ? "customshapes.txt" : "basicshapes.txt", definition.toUtf8());
    NuvShapeLib lib(nullptr);
    QListWidgetItem* entry = isCustom ? customList(lib)->item(0) : basicList(lib)->item(18);
    const QImage icon = iconImage(entry->icon());
    QCOMPARE(icon.size(), QSize(50, 50));
    const QRect bounds = paintedBounds(icon);
    QVERIFY2(painted.isNull() ? bounds.isNull() : nearlyEqual(bounds, painted),
             qPrintable(QString("painted %1,%2 %3x%4").arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
    if (filled.x() >= 0)
        QCOMPARE(QColor(icon.pixel(filled)), QColor(240, 240, 240));
    QCOMPARE(qAlpha(icon.pixel(clear)), 0);
}

void TestNuvShapeLib::tinyOutlines_data()
{
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<QRect>("painted");
    // Under one unit counts as one: the whole factor is 40.
    QTest::newRow("half a unit") << QRectF(0, 0, 0.5, 0.25) << QRect(4, 4, 22, 12);
    QTest::newRow("a hundredth") << QRectF(3, 3, 0.01, 0.01) << QRect(4, 4, 2, 2);
    QTest::newRow("just under one") << QRectF(-0.45, -0.45, 0.9, 0.9) << QRect(4, 4, 38, 38);
    QTest::newRow("one unit") << QRectF(0, 0, 1, 1) << kFullIcon;
    QTest::newRow("20 units: factor 2") << QRectF(0, 0, 20, 10) << QRect(4, 4, 42, 22);
    QTest::newRow("30 units: factor 1") << QRectF(0, 0, 30, 30) << QRect(4, 4, 32, 32);
}

void TestNuvShapeLib::tinyOutlines()
{
    QFETCH(QRectF, outline);
    QFETCH(QRect, painted);
    QPainterPath path;
    path.addRect(outline);
    const QImage icon = NuvShapeLib::shapePicture(path, 50).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect bounds = paintedBounds(icon);
    QVERIFY2(nearlyEqual(bounds, painted),
             qPrintable(QString("painted %1,%2 %3x%4").arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
}

NUV_TEST_MAIN(TestNuvShapeLib)
#include "tst_nuvshapelib.moc"
