/*
 * Checks that, once a language is stored in the settings file, the installed translators put the
 * texts of the program's animation export dialog and of the library's texture transform dialog
 * into that language. Each data row names a language and the five texts expected. init starts each
 * row with no settings file and an empty prompt log, the test installs the translators, and
 * cleanup takes them out again so the next row starts untranslated.
 */
#include "nuvtestenv.h"

#include "hoxexportanimation.h"
#include "kvtlanguage.h"
#include "ui_hoxexportanimation.h"

#include "nuvpaths.h"
#include "nuvtexturetransform.h"

#include <QComboBox>
#include <QSettings>
#include <QTranslator>

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogsInChosenLanguage_data();
    void dialogsInChosenLanguage();

private:
    // Translators the current row installed; cleanup removes them from the application and deletes
    // them.
    QList<QTranslator*> m_installed;
};

void TestTranslations::init()
{
    // No settings file is left from an earlier row, so only the language this row writes counts.
    QFile::remove(getAppdataPath());
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestTranslations::cleanup()
{
    for (QTranslator* t : m_installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_installed.clear();
}

void TestTranslations::dialogsInChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("sequence");    // form text
    QTest::addColumn<QString>("gifQuality");  // text set by the code
    QTest::addColumn<QString>("saveCaption"); // text passed to tr() from a table
    QTest::addColumn<QString>("transform");   // library form title
    QTest::addColumn<QString>("noTransform"); // library preset name
    QTest::newRow("english") << 1 << "Image Sequence" << "GIF Quality" << "Save GIF File" << "Texture Transform"
                             << "None Transform";
    QTest::newRow("german") << 5 << "Bildsequenz" << "GIF-Qualität" << "GIF-Datei speichern"
                            << "Texturtransformation" << "Keine Transformation";
    QTest::newRow("japanese") << 3 << "連番画像" << "GIF の品質" << "GIF ファイルの保存" << "テクスチャの変形"
                              << "変形なし";
    QTest::newRow("russian") << 7 << "Серия изображений" << "Качество GIF" << "Сохранить файл GIF"
                             << "Преобразование текстуры" << "Без изменений";
    QTest::newRow("arabic") << 8 << "تسلسل صور" << "جودة GIF" << "حفظ ملف GIF" << "تحويل الخامة" << "بلا تحويل";
}

// With a language chosen, the export dialogs of the program and of the
// library show their texts in it, whether the form, the code or a preset
// table asks for them.
void TestTranslations::dialogsInChosenLanguage()
{
    QFETCH(int, language);
    // The language is written to the settings file before the translators are installed and before
    // any dialog is made, so the dialogs' texts come out translated.
    QSettings(getAppdataPath(), QSettings::IniFormat).setValue("language", language);
    m_installed = KvtLanguage::installTranslators();

    HoxExportAnimation animation(nullptr);
    QTEST(animation.ui->radImages->text(), "sequence");
    // Choosing GIF makes the code set the group box title, so the title is checked only after the
    // click.
    animation.ui->radGif->click();
    QTEST(animation.ui->groupBox->title(), "gifQuality");
    // The file button asks for a file to save. The request lands in the prompt log, whose last
    // entry must be a SaveFile request with a title in the chosen language.
    animation.ui->btnFile->click();
    QVERIFY(!NuvPrompt::log().isEmpty());
    QCOMPARE(NuvPrompt::log().last().kind, NuvPromptRequest::SaveFile);
    QTEST(NuvPrompt::log().last().title, "saveCaption");

    NuvTextureTransform transform(nullptr, "0,0,0,1,1", false);
    QTEST(transform.windowTitle(), "transform");
    // The preset box is found by its object name, and its first item is the preset whose name is
    // checked.
    auto* templates = transform.findChild<QComboBox*>("cmb_templet");
    QVERIFY(templates);
    QTEST(templates->itemText(0), "noTransform");
}

NUV_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
