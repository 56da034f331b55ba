/*
 * Shows the engine's theme list as a popup of rows, each a push button with a colour-and-name icon
 * and a check box in one exclusive group. Built-in themes map between key and display name through
 * two parallel lists, matched by index. A row is traced back to its theme through its button's
 * tooltip, which holds the display name, and getTheme turns that back into the key. A right-click
 * sets m_szCurTheme to the row under the cursor, and the menu actions then act on it. Adding,
 * removing or updating a theme edits the engine's list in place and has the engine save it.
 */
#include "nuvthemepicker.h"

#include "nuvprompt.h"
#include "nuvtheme.h"
#include "nuvthemesetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTranslator>

namespace {

// Display names of the built-in themes, in the engine's order of their keys.
const char* const kDisplayNames[] = {QT_TRANSLATE_NOOP("NuvThemePicker", "Default"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Gray"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Apex"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Aspect"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Flow"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Median"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Module"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Origin"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Technic"),
                                     QT_TRANSLATE_NOOP("NuvThemePicker", "Urban")};

// The built-ins' display names in English and in every language the library
// carries: a user theme under one of them would stand for the built-in theme
// once the program runs in that language.
const QStringList& displayNamesInEveryLanguage()
{
    // Built once, on first use. Each nuvui_*.qm file in the resource root is loaded, and names
    // with no translation (empty result) are left out. A name may appear twice, which only matters
    // to contains().
    static const QStringList names = [] {
        QStringList out;
        for (const char* name : kDisplayNames)
            out << QLatin1String(name);
        for (const QString& file : QDir(":/").entryList({"nuvui_*.qm"})) {
            QTranslator translator;
            if (!translator.load(":/" + file))
                continue;
            for (const char* name : kDisplayNames) {
                const QString translated = translator.translate("NuvThemePicker", name);
                if (!translated.isEmpty())
                    out << translated;
            }
        }
        return out;
    }();
    return names;
}

// Row i sits at y = 25 + 20*i, so row 3 is at 85. The widget is 20*n + 30 high, so 10 rows give
// 230.
const int kRowTop = 25;
const int kRowPitch = 20;

} // namespace

NuvThemePicker::NuvThemePicker(NuvTheme* theme, QWidget* parent)
    : QWidget(parent), m_nWidth(245), m_pTheme(theme)
{
    // As a popup, the widget closes when the user clicks outside it.
    setWindowFlags(windowFlags() | Qt::Popup);
    setGeometry(0, 0, m_nWidth, 800);
    m_pTitle = new QLabel(tr("Theme Profiles"), this);
    m_pTitle->setGeometry(3, 0, contentWidth() - 6, 20);
    // Names are translated into the current language. The bounds checks in getTheme and
    // getThemeName cover lists of unequal length.
    for (const char* name : kDisplayNames)
        m_themeNames << tr(name);
    m_themeKeys = NuvTheme::builtInNames();
    createThemeBtn();
}

int NuvThemePicker::contentWidth() const
{
    return contentsRect().width();
}

QString NuvThemePicker::getTheme(const QString& name) const
{
    // For example, "Gray" at index 1 gives m_themeKeys[1]. A user theme's name is not in the list,
    // so it comes back unchanged: a user theme's key is its name.
    const int i = m_themeNames.indexOf(name);
    return i >= 0 && i < m_themeKeys.size() ? m_themeKeys[i] : name;
}

QString NuvThemePicker::getThemeName(const QString& key) const
{
    const int i = m_themeKeys.indexOf(key);
    return i >= 0 && i < m_themeNames.size() ? m_themeNames[i] : key;
}

QIcon NuvThemePicker::getThemeIcon(const QString& name, const QVector<QColor>& colours) const
{
    // Each colour is a 14x14 square at a 16-pixel pitch on grey, leaving 1-pixel gaps. The name
    // starts after the last square: with ten colours, at x = 161, baseline 12.
    QPixmap pixmap(contentWidth() - 20, 16);
    pixmap.fill(QColor(180, 180, 180));
    QPainter p(&pixmap);
    for (int k = 0; k < colours.size(); ++k)
        p.fillRect(1 + 16 * k, 1, 14, 14, colours[k]);
    p.setFont(font());
    p.drawText(QPointF(16 * colours.size() + 1, 12), getThemeName(name));
    p.end();
    return QIcon(pixmap);
}

void NuvThemePicker::createThemeBtn()
{
    setGeometry(0, 0, m_nWidth, 800);
    // The check boxes are deleted explicitly, because deleting a QButtonGroup does not delete its
    // buttons.
    qDeleteAll(m_themeButtons);
    m_themeButtons.clear();
    if (m_pCheckGroup) {
        qDeleteAll(m_pCheckGroup->buttons());
        delete m_pCheckGroup;
    }
    m_pCheckGroup = new QButtonGroup(this);
    m_pCheckGroup->setExclusive(true);
    // With no engine, the list stays empty.
    if (m_pTheme)
        for (const NuvThemeItem& item : qAsConst(m_pTheme->m_themeItems))
            createRow(item.m_szName, item.m_colors);
    // This gives the height for n rows (see the row constants).
    setGeometry(0, 0, m_nWidth, kRowPitch * m_themeButtons.size() + 30);
}

QPushButton* NuvThemePicker::createRow(const QString& name, const QVector<QColor>& colours)
{
    auto* button = new QPushButton(this);
    // Each row appends its button and adds its check box in the same order, so a check box's index
    // in the group equals its row. placeRow, setCurSel and on_ckbtn_click all rely on that.
    connect(button, &QPushButton::clicked, this, &NuvThemePicker::on_btn_theme_click);
    button->setIcon(getThemeIcon(name, colours));
    button->setToolTip(getThemeName(name));
    button->setIconSize(QSize(contentWidth(), 16));
    m_themeButtons.append(button);
    auto* check = new QCheckBox(this);
    connect(check, &QCheckBox::clicked, this, &NuvThemePicker::on_ckbtn_click);
    m_pCheckGroup->addButton(check);
    // The row is placed only after the append, so its index is the last one.
    placeRow(m_themeButtons.size() - 1);
    // Children created after the popup is shown stay hidden until shown.
    button->show();
    check->show();
    return button;
}

void NuvThemePicker::placeRow(int index)
{
    const int c = contentWidth();
    const int y = kRowTop + kRowPitch * index;
    m_themeButtons[index]->setGeometry(3, y, c - 26, 17);
    // value() gives null when no check box holds that index.
    if (QAbstractButton* check = m_pCheckGroup->buttons().value(index))
        check->setGeometry(c - 20, y, 20, 17);
}

void NuvThemePicker::fitHeight()
{
    resize(m_nWidth, kRowPitch * m_themeButtons.size() + 30);
}

int NuvThemePicker::rowOf(const QString& key) const
{
    for (int i = 0; i < m_themeButtons.size(); ++i)
        if (getTheme(m_themeButtons[i]->toolTip()) == key)
            return i;
    return -1;
}

int NuvThemePicker::itemOf(const QString& key) const
{
    if (!m_pTheme)
        return -1;
    for (int i = 0; i < m_pTheme->m_themeItems.size(); ++i)
        if (m_pTheme->m_themeItems[i].m_szName == key)
            return i;
    return -1;
}

// A new name is refused if it matches a built-in key, a current-language display name, or a
// display name in any shipped language.
bool NuvThemePicker::isReservedName(const QString& name) const
{
    return m_themeKeys.contains(name) || m_themeNames.contains(name) || displayNamesInEveryLanguage().contains(name);
}

void NuvThemePicker::storeThemes()
{
    QString error;
    // On failure, the in-memory list keeps the change, and the warning appends the engine's error
    // text.
    if (!m_pTheme->saveTheme(&error))
        nuvWarning(this, tr("Theme Error!"), tr("The themes could not be saved.") + "\n" + error);
}

void NuvThemePicker::setCurSel(const QString& key)
{
    const QList<QAbstractButton*> checks = m_pCheckGroup->buttons();
    if (m_themeButtons.isEmpty() || checks.isEmpty()) {
        m_szCurTheme.clear();
        return;
    }
    // An unknown key falls back to row 0 (qMax(0, -1)), so m_szCurTheme becomes the first row's
    // key, not the one asked for.
    const int row = qMax(0, rowOf(key));
    if (QAbstractButton* check = checks.value(row))
        check->setChecked(true);
    m_szCurTheme = getTheme(m_themeButtons[row]->toolTip());
}

void NuvThemePicker::on_btn_theme_click()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const QString key = getTheme(button->toolTip());
    setCurSel(key);
    emit slidethemeChange(key);
}

void NuvThemePicker::on_ckbtn_click()
{
    // The check box's position in the group identifies its row.
    const int row = m_pCheckGroup->buttons().indexOf(qobject_cast<QAbstractButton*>(sender()));
    if (row < 0 || row >= m_themeButtons.size())
        return;
    m_szCurTheme = getTheme(m_themeButtons[row]->toolTip());
    emit slidethemeChange(m_szCurTheme);
}

void NuvThemePicker::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is built on the first right-click and reused. Its actions act on m_szCurTheme.
    if (!m_pMenu) {
        m_pMenu = new QMenu(this);
        m_pMenu->addAction("Apply Presentation", this, &NuvThemePicker::on_presentationtheme);
        m_pMenu->addAction("Apply Current Slide", this, &NuvThemePicker::on_slidetheme);
        m_pMenu->addAction("Add Theme", this, &NuvThemePicker::on_addTheme);
        m_pMenu->addAction("Remove Theme", this, &NuvThemePicker::on_removeTheme);
        m_pMenu->addAction("Update Theme", this, &NuvThemePicker::on_updateTheme);
    }
    // A right-click outside every row shows no menu and leaves m_szCurTheme unchanged.
    for (QPushButton* button : qAsConst(m_themeButtons))
        if (button->contentsRect().contains(button->mapFrom(this, event->pos()))) {
            m_szCurTheme = getTheme(button->toolTip());
            m_pMenu->popup(mapToGlobal(event->pos()));
            return;
        }
}

void NuvThemePicker::on_presentationtheme()
{
    setCurSel(m_szCurTheme);
    emit presentationthemeChange(m_szCurTheme);
}

void NuvThemePicker::on_slidetheme()
{
    setCurSel(m_szCurTheme);
    emit slidethemeChange(m_szCurTheme);
}

void NuvThemePicker::on_removeTheme()
{
    // A built-in key maps to a display name in m_themeNames, so this detects a built-in theme. A
    // user theme's name maps to itself and is not in the list.
    if (m_themeNames.contains(getThemeName(m_szCurTheme))) {
        nuvWarning(this, QString(), tr("This theme were comes with the software, cannot be removed!"));
        return;
    }
    const int item = itemOf(m_szCurTheme);
    if (item < 0)
        return;
    const QString question = QString("%1\n%2").arg(tr("Do you remove this theme?"), m_szCurTheme);
    if (nuvQuestion(this, tr("Remove Theme"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // The engine item goes first. The row is then found by key, and the rows below it move up one
    // pitch. Each check box leaves the group before deletion, so group indices stay aligned with
    // rows.
    m_pTheme->m_themeItems.remove(item);
    const int row = rowOf(m_szCurTheme);
    if (row >= 0) {
        delete m_themeButtons.takeAt(row);
        if (QAbstractButton* check = m_pCheckGroup->buttons().value(row)) {
            m_pCheckGroup->removeButton(check);
            delete check;
        }
        for (int i = row; i < m_themeButtons.size(); ++i)
            placeRow(i);
    }
    fitHeight();
    storeThemes();
    // The signal carries the removed key before m_szCurTheme is cleared.
    emit updateTheme(m_szCurTheme);
    m_szCurTheme.clear();
}

void NuvThemePicker::on_updateTheme()
{
    int item = itemOf(m_szCurTheme);
    if (item < 0)
        return;
    NuvThemeSetup editor(this);
    // The editor shows the display name read-only, so only the colours can change.
    editor.setTheme(getThemeName(m_pTheme->m_themeItems[item].m_szName), m_pTheme->m_themeItems[item].m_colors);
    if (nuvExec(&editor) != QDialog::Accepted)
        return;
    // The list may have changed while the editor was open.
    item = itemOf(m_szCurTheme);
    if (item < 0)
        return;
    NuvThemeItem& theme = m_pTheme->m_themeItems[item];
    // Only the colours are taken back, and the name is kept.
    theme.m_colors = editor.m_colors;
    const int row = rowOf(m_szCurTheme);
    if (row >= 0)
        m_themeButtons[row]->setIcon(getThemeIcon(theme.m_szName, theme.m_colors));
    storeThemes();
    emit updateTheme(m_szCurTheme);
}

void NuvThemePicker::on_addTheme()
{
    if (!m_pTheme)
        return;
    NuvThemeSetup editor(this);
    if (nuvExec(&editor) != QDialog::Accepted)
        return;
    const QString name = editor.m_szName;
    // Duplicates are refused against existing user keys and against reserved names.
    if (itemOf(name) >= 0 || isReservedName(name)) {
        nuvWarning(this, tr("Theme Error!"), tr("Theme's name duplication!"));
        return;
    }
    // The item and its row are both appended, so row order keeps matching item order.
    m_pTheme->m_themeItems.append({name, editor.m_colors});
    createRow(name, editor.m_colors);
    fitHeight();
    storeThemes();
}
