// Every text of the forms that showed cut or covered texts is readable in
// English and in the eight translations: labels get the room their text
// needs, group titles are not covered by their contents, and table headers
// start inside the table. With NUV_SHOT_DIR set, each form is also saved as
// a picture there, to look at.
#include "nuvtestenv.h"

#include "kvtlanguage.h"
#include "tovraproperty.h"

#include "nuvcolorpicker.h"
#include "nuvresolutionsetup.h"
#include "nuvsaveaspackage.h"

#include "nuvattribute.h"
#include "nuvpaths.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

namespace {

// Whether a widget lies inside one of the given editors.
bool insideAny(const QWidget* widget, const QList<QWidget*>& editors)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (editors.contains(const_cast<QWidget*>(w)))
            return true;
    return false;
}

// What cannot be read in a shown form, one line per fault. Texts inside the
// given hosted editors are the editors' own and not judged here.
QStringList unreadableTexts(QWidget* form, const QList<QWidget*>& hosted = {})
{
    QStringList faults;
    const auto name = [](const QWidget* w) { return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(); };
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(form) || label->text().isEmpty() || insideAny(label, hosted))
            continue;
        const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                            : label->width() >= label->minimumSizeHint().width();
        if (!fits)
            faults << QString("label %1 \"%2\" is cut (%3x%4)")
                          .arg(name(label), label->text().left(40))
                          .arg(label->width())
                          .arg(label->height());
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(form) || button->text().isEmpty() || insideAny(button, hosted))
            continue;
        // A tool button that shows its icon alone draws no text.
        const auto* tool = qobject_cast<QToolButton*>(button);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            continue;
        // Check and radio boxes need their indicator too; push buttons only
        // the text (and icon) inside their frame.
        const bool box = button->inherits("QCheckBox") || button->inherits("QRadioButton");
        const int needed = box ? button->minimumSizeHint().width()
                               : button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'))
                                     + (button->icon().isNull() ? 0 : button->iconSize().width()) + 4;
        if (button->width() < needed)
            faults << QString("button %1 \"%2\" is cut").arg(name(button), button->text());
    }
    for (QGroupBox* group : form->findChildren<QGroupBox*>()) {
        if (!group->isVisibleTo(form) || group->title().isEmpty() || insideAny(group, hosted))
            continue;
        const int titleWidth = group->fontMetrics().horizontalAdvance(group->title());
        if (group->width() < titleWidth + 8)
            faults << QString("group %1 \"%2\" is too narrow for its title").arg(name(group), group->title());
        const int titleBottom = group->fontMetrics().height();
        for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(form) && child->geometry().top() < titleBottom)
                faults << QString("group %1 \"%2\": %3 covers the title").arg(name(group), group->title(), name(child));
    }
    for (QTableWidget* table : form->findChildren<QTableWidget*>()) {
        QHeaderView* header = table->horizontalHeader();
        for (int i = 0; i < header->count(); ++i)
            if (header->sectionViewportPosition(i) + header->sectionSize(i) / 2 > header->viewport()->width())
                faults << QString("table %1: header \"%2\" is outside the table")
                              .arg(name(table), table->horizontalHeaderItem(i)->text());
    }
    return faults;
}

} // namespace

class TestFormLayouts : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void textsReadable_data();
    void textsReadable();

private:
    QList<QTranslator*> m_installed;
};

void TestFormLayouts::cleanup()
{
    for (QTranslator* t : m_installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_installed.clear();
}

void TestFormLayouts::textsReadable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("form");
    const QStringList languages{"", "english", "french", "japanese", "chinese", "german", "spanish", "russian",
                                "arabic", "dutch"};
    for (int language = 1; language < languages.size(); ++language)
        for (const char* form : {"render size", "package", "colour picker", "properties 0", "properties 1",
                                 "properties 2", "properties 3", "properties 4", "properties 5", "properties 6"})
            QTest::addRow("%s, %s", qPrintable(languages[language]), form) << language << QString(form);
}

void TestFormLayouts::textsReadable()
{
    QFETCH(int, language);
    QFETCH(QString, form);
    QSettings(getAppdataPath(), QSettings::IniFormat).setValue("language", language);
    m_installed = KvtLanguage::installTranslators();

    NuvAttribute size;
    size.setAttrValue("size", "1920:1080:Pixel:72:Pixel/Inch:1");
    std::unique_ptr<QWidget> shown;
    QList<QWidget*> hosted;
    if (form == "render size")
        shown.reset(new NuvResolutionSetup(&size, false));
    else if (form == "package")
        shown.reset(new NuvSaveasPackage(0, true));
    else if (form == "colour picker")
        shown.reset(new NuvColorPicker(nullptr));
    else {
        // One page of the property panel, at the panel's fixed width.
        shown.reset(new TovraProperty(nullptr));
        shown->findChild<QTabWidget*>("toolBox")->setCurrentIndex(form.back().digitValue());
        for (const char* editor : {"colorpicker", "wnd_bevel", "wndTranslate", "wnd_shapetype",
                                   "wnd_shapeproperty", "widget_effect2"})
            hosted << shown->findChild<QWidget*>(editor);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get(), nuvtest::kPatienceMs));
    QCoreApplication::processEvents();

    const QString folder = qEnvironmentVariable("NUV_SHOT_DIR");
    if (!folder.isEmpty())
        shown->grab().save(QString("%1/%2.png").arg(folder, QString(QTest::currentDataTag()).replace(", ", "-")));
    const QStringList faults = unreadableTexts(shown.get(), hosted);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

NUV_TEST_MAIN(TestFormLayouts)
#include "tst_formlayouts.moc"
