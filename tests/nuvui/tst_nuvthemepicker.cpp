/*
 * Tests the theme picker popup, which shows one row per entry of a NuvTheme list, each a picture
 * button with a check box, and the NuvThemeSetup editor it opens to add or update a theme. Every
 * prompt goes to answer, which reads g_answers: a modal run of the editor is passed to drive,
 * which records what the editor showed, types a name, picks colours, then presses OK or Cancel,
 * while colour dialogs and questions get the values the test set. init deletes the stored themes
 * and resets g_answers and the prompt log, so each test starts from the built-in list, and what
 * was stored is read back through a fresh NuvTheme. Rows are told apart by sorting children by y,
 * and menus open through a context menu event sent at a row.
 */
#include "nuvtestenv.h"

#include "nuvtheme.h"
#include "nuvthemepicker.h"
#include "nuvthemesetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using Colours = QVector<QColor>;

// What the user does in the theme editor when it opens.
struct EditorInput
{
    // Typed after the editor opens; an empty name means nothing is typed.
    QString typedName;
    QMap<int, QColor> picked; // colour row -> colour chosen in the colour dialog
    // Chooses whether drive presses OK or Cancel.
    bool ok = true;
};

struct Answers
{
    EditorInput editor;
    // Answer given to every question, such as the confirmation before removing a theme.
    int question = QMessageBox::Yes;
    QColor colourDialog;          // an invalid colour cancels the dialog
    // The text of each colour request, in order, which is the colour the dialog starts from.
    QStringList colourDialogOpenedWith;
    // Counts editor runs, so a test can show that no editor was opened.
    int editorsRun = 0;
    // Filled in by drive before it types, so they show the editor as it was opened.
    bool nameWasEditable = true;
    QString nameShown;
    Colours coloursShown;
};

// Global because answer is a plain function handed to NuvPrompt::setHandler; init resets it before
// every test.
Answers g_answers;

QDialogButtonBox* buttonBox(QDialog* d)
{
    return d->findChild<QDialogButtonBox*>("buttonBox");
}

void drive(NuvThemeSetup* editor)
{
    // Records before typing or clicking, so nameShown and coloursShown are the values the editor
    // was opened with.
    ++g_answers.editorsRun;
    auto* name = editor->findChild<QLineEdit*>("edName");
    g_answers.nameWasEditable = !name->isReadOnly();
    g_answers.nameShown = name->text();
    g_answers.coloursShown = editor->m_colors;
    if (!g_answers.editor.typedName.isEmpty())
        QTest::keyClicks(name, g_answers.editor.typedName);
    // QMap runs the picks in ascending row order, and each pick sets the colour dialog's answer
    // just before clicking that row's button, so the dialog opened by the click returns it.
    for (auto it = g_answers.editor.picked.cbegin(); it != g_answers.editor.picked.cend(); ++it) {
        g_answers.colourDialog = it.value();
        editor->m_colorButtons[it.key()]->click();
    }
    // Pressing the button ends the modal run and sets the result that answer returns.
    buttonBox(editor)->button(g_answers.editor.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
}

std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    switch (r.kind) {
    case NuvPromptRequest::Exec:
        if (auto* editor = qobject_cast<NuvThemeSetup*>(r.dialog))
            drive(editor);
        // For the theme editor this is the result drive's button press set; any other dialog
        // returns its result unchanged.
        return r.dialog->result();
    case NuvPromptRequest::Color:
        g_answers.colourDialogOpenedWith << r.text;
        // An invalid colour here is how a test cancels the colour dialog.
        return QVariant::fromValue(g_answers.colourDialog);
    case NuvPromptRequest::Question:
        return g_answers.question;
    default:
        return nuvtest::defaultAnswer(r);
    }
}

// Requests of one kind from the prompt log, in the order they were made.
QVector<NuvPromptRequest> prompts(NuvPromptRequest::Kind kind)
{
    QVector<NuvPromptRequest> out;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == kind)
            out << r;
    return out;
}

template <typename T>
QVector<T*> byRow(const QWidget& picker)
{
    // Direct children only, then sorted by y, so the index is the row on screen whatever the
    // creation order; rows never share a y within one widget type.
    QList<T*> found = picker.findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(found.begin(), found.end(), [](T* a, T* b) { return a->y() < b->y(); });
    return QVector<T*>(found.begin(), found.end());
}

QStringList tips(const QWidget& picker)
{
    QStringList out;
    for (QPushButton* b : byRow<QPushButton>(picker))
        out << b->toolTip();
    return out;
}

// Returns the first ticked row, or -1 when none is ticked.
int tickedRow(const QWidget& picker)
{
    const QVector<QCheckBox*> checks = byRow<QCheckBox>(picker);
    for (int i = 0; i < checks.size(); ++i)
        if (checks[i]->isChecked())
            return i;
    return -1;
}

QMenu* openMenu(const QWidget& picker)
{
    QMenu* menu = picker.findChild<QMenu*>();
    // A menu that exists but is hidden counts as none, so a menu left over from an earlier
    // right-click is not taken as open.
    return menu && menu->isVisible() ? menu : nullptr;
}

void rightClick(QWidget& picker, const QPoint& pos)
{
    // Sends the event to the child under the point, as a real right-click would, with the position
    // mapped into that child; empty space goes to the picker itself.
    QWidget* target = picker.childAt(pos) ? picker.childAt(pos) : &picker;
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&picker, pos), picker.mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
}

// Right-clicks a row and runs a menu entry, as the user does.
void runMenu(QWidget& picker, int row, const QString& entry)
{
    // Rows start at y 25, step 20 and are 17 high, so adding 8 lands inside the row: row 2 gives y
    // 73, within 65 to 81, and x 40 is inside the button.
    rightClick(picker, QPoint(40, 25 + 20 * row + 8));
    QMenu* menu = openMenu(picker);
    QVERIFY(menu);
    for (QAction* a : menu->actions())
        if (a->text() == entry) {
            // The menu is closed before the action runs, so later calls to openMenu see no open
            // menu.
            menu->hide();
            a->trigger();
            return;
        }
    QFAIL(qPrintable("no menu entry " + entry));
}

Colours warm()
{
    return {QColor("#200000"), QColor("#fff0e0"), QColor("#402010"), QColor("#f0d0c0"), QColor("#ff4000"),
            QColor("#ff8000"), QColor("#ffc000"), QColor("#c04000"), QColor("#802000"), QColor("#400000")};
}

// The engine's list as a user has it: the built-ins and two themes of their own.
void addUserThemes(NuvTheme& theme)
{
    // Appended after the ten built-ins, giving twelve entries, and saved so a fresh NuvTheme reads
    // them back.
    theme.m_themeItems.append({"Sunset", warm()});
    theme.m_themeItems.append({"Dusk", NuvTheme::defaultColors()});
    QVERIFY(theme.saveTheme());
}

QStringList storedNames()
{
    // A new NuvTheme reads what was stored, so this shows the saved state rather than the list in
    // memory.
    QStringList names;
    for (const NuvThemeItem& item : NuvTheme().m_themeItems)
        names << item.m_szName;
    return names;
}

// Tool tips of the built-in rows in order; these are display names, and getTheme maps them to keys
// such as presentation for Default and aspect for Aspect.
const QStringList kBuiltInTips = {"Default", "Gray",   "Apex",   "Aspect",  "Flow",
                                  "Median",  "Module", "Origin", "Technic", "Urban"};

} // namespace

class TestNuvThemePicker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowsShowEveryTheme();
    void nameMapping_data();
    void nameMapping();
    void clicksChooseThemeForSlide();
    void contextMenuOnlyOnRows_data();
    void contextMenuOnlyOnRows();
    void menuAppliesTheme_data();
    void menuAppliesTheme();
    void addRefusesTakenNames_data();
    void addRefusesTakenNames();
    void addPutsRowBelow();
    void remove_data();
    void remove();
    void updateChangesOnlyColours_data();
    void updateChangesOnlyColours();
    void userThemesSurviveRestart();
    void editorNameAndColours();
    void failedSaveIsTold();
    void emptyThemeList();
};

void TestNuvThemePicker::init()
{
    // Both forms are removed because failedSaveIsTold leaves a folder at the store path.
    QFile::remove(NuvTheme::storeFile());
    QDir(NuvTheme::storeFile()).removeRecursively();
    g_answers = Answers();
    NuvPrompt::clearLog();
    NuvPrompt::setHandler(answer);
}

void TestNuvThemePicker::cleanup()
{
    nuvtest::installDefaultHandler();
}

void TestNuvThemePicker::rowsShowEveryTheme()
{
    NuvTheme theme;
    addUserThemes(theme);
    NuvThemePicker picker(&theme, nullptr);
    QVERIFY(picker.windowFlags() & Qt::Popup);
    // 245 wide and 30 high plus 20 per row: 12 rows give 270.
    QCOMPARE(picker.geometry(), QRect(0, 0, 245, 20 * 12 + 30));
    QCOMPARE(picker.findChild<QLabel*>()->text(), QString("Theme Profiles"));
    QCOMPARE(tips(picker), kBuiltInTips + QStringList({"Sunset", "Dusk"}));

    const QVector<QPushButton*> buttons = byRow<QPushButton>(picker);
    const QVector<QCheckBox*> checks = byRow<QCheckBox>(picker);
    QCOMPARE(checks.size(), 12);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(buttons[i]->geometry(), QRect(3, 25 + 20 * i, 219, 17));
        QCOMPARE(checks[i]->geometry(), QRect(225, 25 + 20 * i, 20, 17));
        QCOMPARE(buttons[i]->iconSize(), QSize(245, 16));
    }
    // Nothing is ticked until a theme is chosen.
    QCOMPARE(tickedRow(picker), -1);

    // The row picture: ten squares in the theme's colours, then its name.
    const QImage picture = picker.getThemeIcon("sunset", warm()).pixmap(225, 16).toImage();
    QCOMPARE(picture.size(), QSize(225, 16));
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(QColor(picture.pixel(1 + 16 * k + 7, 8)), warm()[k]);
        QCOMPARE(QColor(picture.pixel(16 * k, 8)), QColor(180, 180, 180));
    }
    auto inkBetween = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < 16; ++y)
                if (qGray(picture.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    QVERIFY(!inkBetween(159, 161));
    QVERIFY(inkBetween(161, 200));
}

void TestNuvThemePicker::nameMapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("displayName");

    // getTheme turns a display name into its key, and getThemeName turns a key into its display
    // name; matching is case-sensitive, so GRAY, user names and empty text pass through unchanged.
    QTest::newRow("display name") << "Gray" << "gray" << "Gray";
    QTest::newRow("key") << "presentation" << "presentation" << "Default";
    QTest::newRow("case differs") << "GRAY" << "GRAY" << "GRAY";
    QTest::newRow("user theme") << "Sunset" << "Sunset" << "Sunset";
    QTest::newRow("empty") << "" << "" << "";
}

void TestNuvThemePicker::nameMapping()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, displayName);
    NuvTheme theme;
    NuvThemePicker picker(&theme, nullptr);
    QCOMPARE(picker.getTheme(text), key);
    QCOMPARE(picker.getThemeName(text), displayName);
}

void TestNuvThemePicker::clicksChooseThemeForSlide()
{
    NuvTheme theme;
    NuvThemePicker picker(&theme, nullptr);
    QSignalSpy slide(&picker, &NuvThemePicker::slidethemeChange);
    QSignalSpy whole(&picker, &NuvThemePicker::presentationthemeChange);

    // A left click on a row's button or on its check box applies the theme to the slide only,
    // ticks that row and makes its key current.
    QTest::mouseClick(byRow<QPushButton>(picker)[3], Qt::LeftButton);
    QCOMPARE(slide.size(), 1);
    QCOMPARE(slide.last().at(0).toString(), QString("aspect"));
    QCOMPARE(tickedRow(picker), 3);
    QCOMPARE(picker.currentKey(), QString("aspect"));

    QTest::mouseClick(byRow<QCheckBox>(picker)[5], Qt::LeftButton);
    QCOMPARE(slide.size(), 2);
    QCOMPARE(slide.last().at(0).toString(), QString("median"));
    QCOMPARE(tickedRow(picker), 5);
    QCOMPARE(whole.size(), 0);

    // setCurSel ticks a row without emitting; an unknown name falls back to row 0, key
    // presentation.
    picker.setCurSel("urban");
    QCOMPARE(tickedRow(picker), 9);
    picker.setCurSel("no such theme");
    QCOMPARE(tickedRow(picker), 0);
    QCOMPARE(picker.currentKey(), QString("presentation"));
    QCOMPARE(slide.size(), 2);
}

void TestNuvThemePicker::contextMenuOnlyOnRows_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("key"); // empty: no menu

    // Only a row's button opens the menu. Row 4's button spans y 105 to 121, so y 123 falls in the
    // gap; with ten rows, y 235 is below the last one.
    QTest::newRow("title") << QPoint(20, 10) << "";
    QTest::newRow("row 4 button") << QPoint(60, 25 + 80 + 8) << "flow";
    QTest::newRow("row 4 check box") << QPoint(230, 25 + 80 + 8) << "";
    QTest::newRow("gap between rows") << QPoint(60, 25 + 80 + 18) << "";
    QTest::newRow("below the rows") << QPoint(60, 235) << "";
}

void TestNuvThemePicker::contextMenuOnlyOnRows()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, key);
    NuvTheme theme;
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    picker.setCurSel("gray");
    rightClick(picker, pos);
    QMenu* menu = openMenu(picker);
    QCOMPARE(menu != nullptr, !key.isEmpty());
    // A right-click on a row makes that row's key current but keeps the tick where it was.
    QCOMPARE(picker.currentKey(), key.isEmpty() ? QString("gray") : key);
    QCOMPARE(tickedRow(picker), 1); // the menu ticks nothing by itself
    if (menu) {
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{"Apply Presentation", "Apply Current Slide", "Add Theme", "Remove Theme",
                                       "Update Theme"}));
        menu->hide();
    }
}

void TestNuvThemePicker::menuAppliesTheme_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("whole");
    QTest::newRow("presentation") << "Apply Presentation" << true;
    QTest::newRow("slide") << "Apply Current Slide" << false;
}

void TestNuvThemePicker::menuAppliesTheme()
{
    QFETCH(QString, entry);
    QFETCH(bool, whole);
    NuvTheme theme;
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    QSignalSpy slide(&picker, &NuvThemePicker::slidethemeChange);
    QSignalSpy presentation(&picker, &NuvThemePicker::presentationthemeChange);
    // Row 6 is Module, key module; either menu entry also ticks the row.
    runMenu(picker, 6, entry);
    QSignalSpy& fired = whole ? presentation : slide;
    QCOMPARE(fired.size(), 1);
    QCOMPARE(fired.last().at(0).toString(), QString("module"));
    QCOMPARE((whole ? slide : presentation).size(), 0);
    QCOMPARE(tickedRow(picker), 6);
}

void TestNuvThemePicker::addRefusesTakenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("added");

    // A name is refused when it equals a user theme's name, a built-in key, a built-in display
    // name, or one of the rows here labelled another language. The check is exact, so a name in
    // capitals or with a leading blank is added, and so is a name of blanks only.
    QTest::newRow("new name") << "Evening" << true;
    QTest::newRow("a user theme's name") << "Sunset" << false;
    QTest::newRow("a user theme's name in capitals") << "SUNSET" << true;
    QTest::newRow("a built-in key") << "gray" << false;
    QTest::newRow("the first built-in's key") << "presentation" << false;
    QTest::newRow("a built-in display name") << "Gray" << false;
    QTest::newRow("the first built-in's display name") << "Default" << false;
    QTest::newRow("a display name in another language") << "Grau" << false;
    QTest::newRow("a display name in capitals") << "GRAY" << true;
    QTest::newRow("a display name with a blank before it") << " Gray" << true;
    QTest::newRow("blanks only") << "   " << true;
    QTest::newRow("quotes and markup") << "Bob's <\"best\"> & co" << true;
}

void TestNuvThemePicker::addRefusesTakenNames()
{
    QFETCH(QString, name);
    QFETCH(bool, added);
    NuvTheme theme;
    addUserThemes(theme);
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    g_answers.editor.typedName = name;
    runMenu(picker, 0, "Add Theme");

    const QVector<NuvPromptRequest> warnings = prompts(NuvPromptRequest::Warning);
    QCOMPARE(warnings.size(), added ? 0 : 1);
    if (!added) {
        QCOMPARE(warnings[0].title, QString("Theme Error!"));
        QCOMPARE(warnings[0].text, QString("Theme's name duplication!"));
    }
    // The twelve entries from addUserThemes, plus one when the name is accepted.
    QCOMPARE(theme.m_themeItems.size(), added ? 13 : 12);
    QCOMPARE(tips(picker).size(), theme.m_themeItems.size());
    QStringList names;
    for (const NuvThemeItem& item : qAsConst(theme.m_themeItems))
        names << item.m_szName;
    // The stored list matches the one in memory, so an add is saved straight away.
    QCOMPARE(storedNames(), names);
    // The built-in themes keep their place and their rows.
    QCOMPARE(tips(picker).mid(0, 10), kBuiltInTips);
    if (added)
        QCOMPARE(tips(picker).last(), name);
}

void TestNuvThemePicker::addPutsRowBelow()
{
    NuvTheme theme;
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    picker.move(40, 50);
    QSignalSpy slide(&picker, &NuvThemePicker::slidethemeChange);
    QSignalSpy updated(&picker, &NuvThemePicker::updateTheme);
    // The editor takes the name Evening and a new colour for swatch 4, then presses OK.
    g_answers.editor = {"Evening", {{4, QColor("#123456")}}, true};
    runMenu(picker, 2, "Add Theme");

    // The picker keeps its position and grows by one row, to 11.
    QCOMPARE(picker.geometry(), QRect(40, 50, 245, 20 * 11 + 30));
    QPushButton* row = byRow<QPushButton>(picker).last();
    QCOMPARE(row->geometry(), QRect(3, 25 + 20 * 10, 219, 17));
    QCOMPARE(byRow<QCheckBox>(picker).last()->geometry(), QRect(225, 25 + 20 * 10, 20, 17));
    QCOMPARE(row->toolTip(), QString("Evening"));
    // Adding neither ticks the new row nor emits a change.
    QCOMPARE(tickedRow(picker), -1);
    QCOMPARE(slide.size() + updated.size(), 0);
    // The colour dialog started from the swatch's colour.
    QCOMPARE(g_answers.colourDialogOpenedWith, QStringList{NuvTheme::defaultColors()[4].name(QColor::HexArgb)});
    Colours expected = NuvTheme::defaultColors();
    expected[4] = QColor("#123456");
    QCOMPARE(theme.m_themeItems.last().m_colors, expected);
    QCOMPARE(NuvTheme().findItem("Evening")->m_colors, expected);

    // The new row works like the others.
    QTest::mouseClick(row, Qt::LeftButton);
    QCOMPARE(slide.last().at(0).toString(), QString("Evening"));
    QCOMPARE(tickedRow(picker), 10);
}

void TestNuvThemePicker::remove_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removed");

    // Removing a built-in row is refused before any question; a user row is removed only when the
    // answer is Yes.
    QTest::newRow("built-in theme") << 1 << int(QMessageBox::Yes) << false;
    QTest::newRow("user theme, answered no") << 10 << int(QMessageBox::No) << false;
    QTest::newRow("user theme, answered yes") << 10 << int(QMessageBox::Yes) << true;
}

void TestNuvThemePicker::remove()
{
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(bool, removed);
    NuvTheme theme;
    addUserThemes(theme);
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    picker.move(30, 40);
    // Sunset, on row 10, is ticked before the removal.
    picker.setCurSel("Sunset");
    QSignalSpy updated(&picker, &NuvThemePicker::updateTheme);
    g_answers.question = answer;
    const QStringList before = tips(picker);
    // Taken through getTheme, so the built-in row's key, gray, is looked for in the stored names.
    const QString key = picker.getTheme(before[row]);
    runMenu(picker, row, "Remove Theme");

    const QVector<NuvPromptRequest> warnings = prompts(NuvPromptRequest::Warning);
    const QVector<NuvPromptRequest> questions = prompts(NuvPromptRequest::Question);
    if (row < 10) {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings[0].title, QString());
        QCOMPARE(warnings[0].text, QString("This theme were comes with the software, cannot be removed!"));
        QCOMPARE(questions.size(), 0);
    } else {
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].title, QString("Remove Theme"));
        QCOMPARE(questions[0].text, QString("Do you remove this theme?\nSunset"));
        // The question's default button is No, so a plain Enter keeps the theme.
        QCOMPARE(questions[0].defaultButton, int(QMessageBox::No));
    }
    QStringList expected = before;
    if (removed)
        expected.removeAt(row);
    QCOMPARE(tips(picker), expected);
    QCOMPARE(theme.m_themeItems.size(), expected.size());
    QCOMPARE(storedNames().contains(key), !removed);
    // The picker keeps its position and its height follows the remaining rows.
    QCOMPARE(picker.geometry(), QRect(30, 40, 245, 20 * expected.size() + 30));
    QCOMPARE(updated.size(), removed ? 1 : 0);
    if (removed) {
        QCOMPARE(updated.last().at(0).toString(), key);
        // Removing clears both the current key and the tick.
        QCOMPARE(picker.currentKey(), QString());
        QCOMPARE(tickedRow(picker), -1);
        // The row below moved up into the freed place.
        QCOMPARE(byRow<QPushButton>(picker)[row]->geometry(), QRect(3, 25 + 20 * row, 219, 17));
        QCOMPARE(byRow<QCheckBox>(picker)[row]->geometry(), QRect(225, 25 + 20 * row, 20, 17));
        QCOMPARE(byRow<QPushButton>(picker)[row]->toolTip(), QString("Dusk"));
        // Its check box still belongs to it.
        QTest::mouseClick(byRow<QCheckBox>(picker)[row], Qt::LeftButton);
        QCOMPARE(picker.currentKey(), QString("Dusk"));
    } else {
        QCOMPARE(tickedRow(picker), 10);
    }
}

void TestNuvThemePicker::updateChangesOnlyColours_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("nameShown");

    QTest::newRow("built-in") << 2 << true << "Apex";
    QTest::newRow("built-in, cancelled") << 2 << false << "Apex";
    QTest::newRow("user theme") << 10 << true << "Sunset";
}

void TestNuvThemePicker::updateChangesOnlyColours()
{
    QFETCH(int, row);
    QFETCH(bool, ok);
    QFETCH(QString, nameShown);
    NuvTheme theme;
    addUserThemes(theme);
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    QSignalSpy updated(&picker, &NuvThemePicker::updateTheme);
    // The stored name of the row, which is the key the picker reports.
    const QString key = theme.m_themeItems[row].m_szName;
    const Colours before = theme.m_themeItems[row].m_colors;
    const QImage iconBefore = byRow<QPushButton>(picker)[row]->icon().pixmap(225, 16).toImage();
    // The name typed into the field has no effect, because the field is read-only when updating.
    g_answers.editor = {"typed over", {{4, QColor("#00ff7f")}}, ok};
    runMenu(picker, row, "Update Theme");

    QCOMPARE(g_answers.nameShown, nameShown);
    QVERIFY(!g_answers.nameWasEditable);
    QCOMPARE(g_answers.coloursShown, before);
    Colours expected = before;
    if (ok)
        expected[4] = QColor("#00ff7f");
    QCOMPARE(theme.m_themeItems[row].m_szName, key);
    QCOMPARE(theme.m_themeItems[row].m_colors, expected);
    QCOMPARE(NuvTheme().findItem(key)->m_colors, expected);
    QCOMPARE(tips(picker)[row], nameShown);
    QCOMPARE(updated.size(), ok ? 1 : 0);
    if (ok)
        QCOMPARE(updated.last().at(0).toString(), key);
    const QImage iconAfter = byRow<QPushButton>(picker)[row]->icon().pixmap(225, 16).toImage();
    // The row picture is redrawn only when the editor ends with OK.
    QCOMPARE(iconAfter == iconBefore, !ok);
    if (ok)
        QCOMPARE(QColor(iconAfter.pixel(1 + 16 * 4 + 7, 8)), QColor("#00ff7f"));
}

void TestNuvThemePicker::userThemesSurviveRestart()
{
    {
        NuvTheme theme;
        addUserThemes(theme);
        NuvThemePicker picker(&theme, nullptr);
        picker.show();
        g_answers.editor = {"Evening", {{5, QColor("#336699")}}, true};
        runMenu(picker, 0, "Add Theme");
        g_answers.editor = {QString(), {{6, QColor("#996633")}}, true};
        // After the add there are thirteen rows and row 12 is Evening. Then Sunset on row 10 is
        // removed with the default Yes answer, and built-in row 3, aspect, gets the same colour 6.
        runMenu(picker, 12, "Update Theme");
        runMenu(picker, 10, "Remove Theme");
        runMenu(picker, 3, "Update Theme"); // a built-in keeps its edit too
    }
    // As after a restart: a fresh engine list read from what was stored.
    NuvTheme theme;
    NuvThemePicker picker(&theme, nullptr);
    // Sunset is gone, and Dusk and Evening keep their order after the built-ins.
    QCOMPARE(tips(picker), kBuiltInTips + QStringList({"Dusk", "Evening"}));
    Colours evening = NuvTheme::defaultColors();
    evening[5] = QColor("#336699");
    evening[6] = QColor("#996633");
    QCOMPARE(theme.findItem("Evening")->m_colors, evening);
    QCOMPARE(theme.findItem("aspect")->m_colors[6], QColor("#996633"));
    // Row 11 is Evening, and its picture shows the updated swatch 6.
    const QImage row = byRow<QPushButton>(picker)[11]->icon().pixmap(225, 16).toImage();
    QCOMPARE(QColor(row.pixel(1 + 16 * 6 + 7, 8)), QColor("#996633"));
}

void TestNuvThemePicker::editorNameAndColours()
{
    NuvThemeSetup editor(nullptr);
    QCOMPARE(editor.windowTitle(), QString("Theme Setup"));
    // A new editor starts with the default colours and an editable name.
    QCOMPARE(editor.m_colors, NuvTheme::defaultColors());
    QCOMPARE(editor.m_colorButtons.size(), 10);
    QCOMPARE(editor.m_colorButtons[5]->objectName(), QString("btnEmColor2"));
    const QImage swatch = editor.m_colorButtons[5]->icon().pixmap(editor.m_colorButtons[5]->iconSize()).toImage();
    // The swatch shows its colour in the middle and is drawn wider than 20 pixels.
    QCOMPARE(QColor(swatch.pixel(swatch.width() / 2, swatch.height() / 2)), QColor(249, 106, 27));
    QVERIFY(swatch.width() > 20);

    // OK without a name keeps the editor open.
    QPushButton* ok = buttonBox(&editor)->button(QDialogButtonBox::Ok);
    editor.show();
    ok->click();
    QVERIFY(editor.isVisible());
    // The refused OK leaves the dialog open and its result Rejected, and gives one warning.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    const QVector<NuvPromptRequest> warnings = prompts(NuvPromptRequest::Warning);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].text, QString("Please input the theme name!"));

    // A cancelled colour dialog keeps the colour.
    g_answers.colourDialog = QColor();
    editor.m_colorButtons[2]->click();
    // The colour stays as it was.
    QCOMPARE(editor.m_colors[2], QColor(67, 67, 66));

    // Blanks are a name.
    QTest::keyClicks(editor.findChild<QLineEdit*>("edName"), "  ");
    // m_szName follows the typing exactly, with no trimming, and OK accepts it.
    QCOMPARE(editor.m_szName, QString("  "));
    ok->click();
    QCOMPARE(editor.result(), int(QDialog::Accepted));

    // A theme with fewer colours still shows ten.
    NuvThemeSetup shorter(nullptr);
    // setTheme pads a shorter list with the default colours up to ten and makes the name
    // read-only.
    shorter.setTheme("Few", {Qt::red, Qt::green});
    QCOMPARE(shorter.m_colors.size(), 10);
    QCOMPARE(shorter.m_colors[1], QColor(Qt::green));
    QCOMPARE(shorter.m_colors[9], NuvTheme::defaultColors()[9]);
    QVERIFY(shorter.findChild<QLineEdit*>("edName")->isReadOnly());
}

void TestNuvThemePicker::failedSaveIsTold()
{
    // A folder at the store path makes saving fail.
    QVERIFY(QDir().mkpath(NuvTheme::storeFile()));
    NuvTheme theme;
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    g_answers.editor.typedName = "Evening";
    runMenu(picker, 0, "Add Theme");
    const QVector<NuvPromptRequest> warnings = prompts(NuvPromptRequest::Warning);
    QCOMPARE(warnings.size(), 1);
    // Only the start of the warning text is checked.
    QVERIFY2(warnings[0].text.startsWith("The themes could not be saved."), qPrintable(warnings[0].text));
    // Nothing is lost in this session.
    QCOMPARE(tips(picker).last(), QString("Evening"));
}

void TestNuvThemePicker::emptyThemeList()
{
    NuvTheme theme;
    theme.m_themeItems.clear();
    NuvThemePicker picker(&theme, nullptr);
    picker.show();
    // With no themes the picker is only its 30-pixel title area; setCurSel, remove and update find
    // no row and open no editor.
    QCOMPARE(picker.size(), QSize(245, 30));
    picker.setCurSel("gray");
    QCOMPARE(picker.currentKey(), QString());
    picker.on_removeTheme();
    picker.on_updateTheme();
    QCOMPARE(g_answers.editorsRun, 0);

    // Themes with fewer than ten colours get a row all the same.
    theme.m_themeItems.append({"Few", {Qt::red}});
    // createThemeBtn rebuilds the rows from the list after it was changed directly.
    picker.createThemeBtn();
    QCOMPARE(tips(picker), QStringList{"Few"});
    picker.setCurSel("nothing");
    // An unknown name falls back to row 0, here Few.
    QCOMPARE(picker.currentKey(), QString("Few"));
    g_answers.editor = {QString(), {{3, QColor("#0000ff")}}, true};
    runMenu(picker, 0, "Update Theme");
    // Updating pads the one stored colour to ten, keeps red first and stores the pick for swatch
    // 3.
    QCOMPARE(theme.m_themeItems[0].m_colors.size(), 10);
    QCOMPARE(theme.m_themeItems[0].m_colors[0], QColor(Qt::red));
    QCOMPARE(theme.m_themeItems[0].m_colors[3], QColor("#0000ff"));

    // With no theme list at all the picker still builds, and Add still runs the editor once.
    NuvThemePicker noTheme(nullptr, nullptr);
    QCOMPARE(noTheme.size(), QSize(245, 30));
    noTheme.on_addTheme();
    QCOMPARE(g_answers.editorsRun, 1);
}

NUV_TEST_MAIN(TestNuvThemePicker)
#include "tst_nuvthemepicker.moc"
