/*
 * Drives the page setup dialog as a user would, and checks what it shows on opening and what it
 * writes into the document's attributes. Each test builds a one-slide presentation with
 * document(), opens NuvPageSetup on it, and wraps the dialog in Form to reach its widgets by their
 * form names. Form::run then replays steps, or the test reads the widgets directly.
 * NuvAttribute::writeCount is sampled before an action and compared after it, which shows that
 * opening, Cancel and a missing document write nothing. The data rows give worked cases: a size is
 * read by its first two fields, rounded and clamped, and a vertical direction swaps the shown
 * width and height.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvintspinbox.h"
#include "nuvpagesetup.h"
#include "nuvpresentation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The dialog's widgets, found by their form names, driven as a user would.
struct Form
{
    // Looks up each widget once, after the dialog's constructor has built them; the members point
    // into that dialog, which must outlive the Form.
    explicit Form(NuvPageSetup& dialog)
        : dialog(dialog)
        , size(nuvtest::formWidget<QComboBox>(dialog, "cmb_Size"))
        , vertical(nuvtest::formWidget<QRadioButton>(dialog, "rad_vertical"))
        , horizontal(nuvtest::formWidget<QRadioButton>(dialog, "rad_horizen"))
        , width(nuvtest::formWidget<NuvIntSpinBox>(dialog, "ed_width"))
        , height(nuvtest::formWidget<NuvIntSpinBox>(dialog, "ed_height"))
        , buttons(nuvtest::formWidget<QDialogButtonBox>(dialog, "buttonBox"))
    {
    }

    // withoutDocument checks that this button is disabled when there is no document to write into.
    QPushButton* ok() const { return buttons->button(QDialogButtonBox::Ok); }
    // Width and height fields as "WxH", the form the data tables use: a 16:10 page shown
    // vertically reads "10x16".
    QString fields() const { return QString("%1x%2").arg(width->value()).arg(height->value()); }

    // One step of a user: "p2" picks entry 2, "v" and "h" click a direction,
    // "w720" and "H480" type a width or height.
    void run(const QString& step)
    {
        // Everything after the letter is the number: "w720" gives 720, while "v" and "h" give 0,
        // which their cases ignore.
        const int number = step.mid(1).toInt();
        switch (step.at(0).toLatin1()) {
        // Picks by index; in these rows 0 is 16:9, 1 is 16:10, 2 is 4:3 and 3 is Custom, as the
        // stored texts show.
        case 'p': size->setCurrentIndex(number); break;
        // A real mouse click, so the dialog reacts as it would to a user's toggle, including a
        // click on the button already checked.
        case 'v': QTest::mouseClick(vertical, Qt::LeftButton); break;
        case 'h': QTest::mouseClick(horizontal, Qt::LeftButton); break;
        case 'w': nuvtest::typeNumber(width, number); break;
        case 'H': nuvtest::typeNumber(height, number); break;
        // An unknown letter aborts the whole test run, so a mistyped data row cannot pass
        // unnoticed.
        default: qFatal("unknown step %s", qPrintable(step));
        }
    }

    NuvPageSetup& dialog;
    QComboBox* size;
    QRadioButton* vertical;
    QRadioButton* horizontal;
    NuvIntSpinBox* width;
    NuvIntSpinBox* height;
    QDialogButtonBox* buttons;
};

// A document whose "size" (absent when null) and "direction" are given.
std::unique_ptr<NuvPresentation> document(const QString& size, int direction)
{
    // No parent: the unique_ptr alone owns the document, and it is destroyed at the end of each
    // test.
    auto doc = std::make_unique<NuvPresentation>(nullptr);
    doc->initialize("<presentation><slide id='1' name='main'/></presentation>");
    if (!size.isNull())
        doc->m_attribute->setAttrValue("size", size);
    // Direction is always written; the data rows show 0 read as horizontal and any other value, 2
    // included, as vertical.
    doc->m_attribute->setIntValue("direction", direction);
    return doc;
}

} // namespace

// Each slot builds its own document and dialog, so rows share no state apart from NuvAttribute's
// global write count, which is only ever compared as a difference.
class TestPageSetup : public QObject
{
    Q_OBJECT
private slots:
    void opensOnDocumentSize_data();
    void opensOnDocumentSize();
    void userChoicesAreStored_data();
    void userChoicesAreStored();
    void storedSizeReadsAsRenderSize_data();
    void storedSizeReadsAsRenderSize();
    void cancelWritesNothing();
    void withoutDocument_data();
    void withoutDocument();
};

void TestPageSetup::opensOnDocumentSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<bool>("vertical");

    // Worked readings: "16:10" with direction 1 shows 10x16, "8.5:11…" rounds 8.5 up to 9, and
    // "20000:0" clamps to 10000 and 1; only a size that matches no preset enables the number
    // fields.
    QTest::newRow("16:10 vertical") << "16:10" << 1 << "FullScreen(16:10)" << "10x16" << true;
    QTest::newRow("4:3 horizontal") << "4:3" << 0 << "FullScreen(4:3)" << "4x3" << false;
    QTest::newRow("9:16 matches no preset") << "9:16" << 0 << "Custom" << "9x16" << false;
    QTest::newRow("render size by its first two fields")
        << "720:480:Pixel:72:Pixel/Inch:1" << 0 << "Custom" << "720x480" << false;
    QTest::newRow("fractions are rounded") << "8.5:11:Inch:300:Pixel/Inch:1" << 0 << "Custom" << "9x11" << false;
    QTest::newRow("out of range is clamped") << "20000:0" << 0 << "Custom" << "10000x1" << false;
    QTest::newRow("one field reads as 16:9") << "1280" << 1 << "FullScreen(16:9)" << "9x16" << true;
    QTest::newRow("no size reads as 16:9") << QString() << 0 << "FullScreen(16:9)" << "16x9" << false;
    QTest::newRow("any non-zero direction is vertical") << "16:9" << 2 << "FullScreen(16:9)" << "9x16" << true;
}

void TestPageSetup::opensOnDocumentSize()
{
    QFETCH(QString, size);
    QFETCH(int, direction);
    QFETCH(QString, entry);
    QFETCH(QString, fields);
    QFETCH(bool, vertical);
    const auto doc = document(size, direction);
    // Sampled before the dialog exists, so the last compare shows that constructing the dialog and
    // showing the document's values writes no attribute.
    const quint64 writes = NuvAttribute::writeCount();
    NuvPageSetup dialog(doc.get(), true);
    Form form(dialog);

    QCOMPARE(form.size->currentText(), entry);
    QCOMPARE(form.fields(), fields);
    QCOMPARE(form.vertical->isChecked(), vertical);
    QCOMPARE(form.horizontal->isChecked(), !vertical);
    // The number fields can be edited only while the Custom entry is selected.
    QCOMPARE(form.width->isEnabled(), entry == "Custom");
    QCOMPARE(form.height->isEnabled(), entry == "Custom");
    QCOMPARE(NuvAttribute::writeCount(), writes);
}

void TestPageSetup::userChoicesAreStored_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("storedSize");
    QTest::addColumn<int>("storedDirection");

    // Presets give their own ratio numbers, swapped for a vertical page.
    QTest::newRow("preset 16:10") << "16:9" << 0 << "p1" << "16x10" << "16:10" << 0;
    // The stored text keeps the horizontal order: a vertical page shows the preset's numbers
    // swapped, so fields of 10x16 store "16:10".
    QTest::newRow("preset while vertical") << "16:9" << 1 << "p1" << "10x16" << "16:10" << 1;
    QTest::newRow("4:3 then vertical") << "16:9" << 0 << "p2 v" << "3x4" << "4:3" << 1;
    QTest::newRow("custom keeps the numbers, then typed") << "16:10" << 0 << "p3 w800 H600" << "800x600" << "800:600" << 0;
    // A click on the direction already checked must not swap the fields.
    QTest::newRow("vertical clicked twice swaps once") << "16:9" << 0 << "v v" << "9x16" << "16:9" << 1;
    QTest::newRow("checked horizontal clicked") << "16:9" << 0 << "h" << "16x9" << "16:9" << 0;
    QTest::newRow("there and back") << "4:3" << 1 << "h v h" << "4x3" << "4:3" << 0;
    // Fields typed as 300x500 on a vertical page are stored swapped back, as "500:300".
    QTest::newRow("custom vertical typed") << "16:9" << 1 << "p3 w300 H500" << "300x500" << "500:300" << 1;
    // A render size is read by its first two fields and stored as "w:h",
    // which the render size reads back as the same proportion or pixels.
    QTest::newRow("six fields: untouched") << "720:480:Pixel:72:Pixel/Inch:1" << 0 << "" << "720x480"
                                           << "720:480" << 0;
    // Picking p0 replaces the six-field text with the short "16:9".
    QTest::newRow("six fields: preset") << "1280:720:Pixel:72:Pixel/Inch:1" << 0 << "p0" << "16x9" << "16:9" << 0;
    QTest::newRow("six fields: vertical") << "720:480:Pixel:72:Pixel/Inch:0.9" << 0 << "v" << "480x720"
                                          << "720:480" << 1;
    QTest::newRow("six fields: width typed") << "210:297:MM:300:Pixel/Inch:1.07" << 0 << "w100" << "100x297"
                                             << "100:297" << 0;
    // An untouched size in other units stays as stored: its fields show it
    // only rounded; what could not be shown is corrected.
    QTest::newRow("untouched fraction") << "8.5:11:Inch:300:Pixel/Inch:1" << 0 << "" << "9x11"
                                        << "8.5:11:Inch:300:Pixel/Inch:1" << 0;
    // Even untouched, a number the fields had to clamp is written back clamped: 20000 becomes
    // 10000.
    QTest::newRow("clamped number written back") << "20000:100" << 0 << "" << "10000x100" << "10000:100" << 0;
    // A single field is not read as a size, so the dialog's 16:9 fallback is what OK stores.
    QTest::newRow("unreadable size stored as 16:9") << "1280" << 0 << "" << "16x9" << "16:9" << 0;
}

void TestPageSetup::userChoicesAreStored()
{
    QFETCH(QString, size);
    QFETCH(int, direction);
    QFETCH(QString, steps);
    QFETCH(QString, fields);
    QFETCH(QString, storedSize);
    QFETCH(int, storedDirection);
    const auto doc = document(size, direction);
    NuvPageSetup dialog(doc.get(), true);
    dialog.show();
    Form form(dialog);

    // SkipEmptyParts lets an empty steps cell mean no user action at all.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts))
        form.run(step);
    QCOMPARE(form.fields(), fields);
    QTest::mouseClick(form.ok(), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The second argument of attrValue is the fallback, so a missing key compares as the empty
    // text.
    QCOMPARE(doc->m_attribute->attrValue("size", ""), storedSize);
    QCOMPARE(doc->m_attribute->attrValue("direction", -1), storedDirection);
}

void TestPageSetup::storedSizeReadsAsRenderSize_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QSize>("pixels");
    // "16:9" is the render size's short form of 640 x 360.
    QTest::newRow("preset") << "p0" << QSize(640, 360);
    QTest::newRow("custom") << "p3 w720 H480" << QSize(720, 480);
}

// What OK stores reads back as a render size of the chosen proportion,
// never as a few pixels.
void TestPageSetup::storedSizeReadsAsRenderSize()
{
    QFETCH(QString, steps);
    QFETCH(QSize, pixels);
    // A six-field pixel size, so the test shows that OK replaces it with a text the render size
    // reads as the chosen proportion.
    const auto doc = document("1280:720:Pixel:72:Pixel/Inch:1", 0);
    NuvPageSetup dialog(doc.get(), true);
    dialog.show();
    Form form(dialog);
    for (const QString& step : steps.split(' '))
        form.run(step);
    QTest::mouseClick(form.ok(), Qt::LeftButton);
    // p0 stores "16:9", which reads back as 640x360; typed 720x480 reads back as those pixels.
    QCOMPARE(doc->getRenderSize(), pixels);
}

void TestPageSetup::cancelWritesNothing()
{
    const auto doc = document("720:480:Pixel:72:Pixel/Inch:1", 0);
    NuvPageSetup dialog(doc.get(), true);
    dialog.show();
    Form form(dialog);
    // Sampled after construction, so only the steps and the Cancel click are counted.
    const quint64 writes = NuvAttribute::writeCount();
    form.run("p1");
    form.run("v");
    QTest::mouseClick(form.buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(NuvAttribute::writeCount(), writes);
    // The six-field text is still exactly as the document had it, not the 16:10 picked before
    // Cancel.
    QCOMPARE(doc->m_attribute->attrValue("size", ""), QString("720:480:Pixel:72:Pixel/Inch:1"));
}

void TestPageSetup::withoutDocument_data()
{
    QTest::addColumn<bool>("presentationTitle");
    QTest::addColumn<QString>("title");
    QTest::newRow("presentation") << true << "Presentation Design";
    QTest::newRow("render size") << false << "Render Size Setup";
}

// Without a document the dialog shows 16:9 and OK has nothing to write into.
void TestPageSetup::withoutDocument()
{
    QFETCH(bool, presentationTitle);
    QFETCH(QString, title);
    // A null document; the second argument selects which of the two window titles appears, as the
    // data rows show.
    NuvPageSetup dialog(nullptr, presentationTitle);
    dialog.show();
    Form form(dialog);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(form.size->currentText(), QString("FullScreen(16:9)"));
    QCOMPARE(form.fields(), QString("16x9"));
    QVERIFY(form.horizontal->isChecked());
    QVERIFY(!form.ok()->isEnabled());

    const quint64 writes = NuvAttribute::writeCount();
    form.run("p2");
    form.run("v");
    // accept() is called directly because OK is disabled; the dialog stays visible and the count
    // is unchanged, so accepting without a document neither closes the dialog nor writes.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(NuvAttribute::writeCount(), writes);
}

NUV_TEST_MAIN(TestPageSetup)
#include "tst_nuvpagesetup.moc"
