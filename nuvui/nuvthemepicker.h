#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QVector>
#include <QWidget>

class NuvTheme;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

// A popup list of the document themes: one row per theme with its colours
// and name, and a check box marking the chosen one. A click chooses the
// theme for the current slide; the context menu of a row applies it to the
// whole presentation or the slide, or adds, removes or updates a theme. It
// edits the engine's theme list in place, has the engine store it, and
// reports choices as signals carrying the theme's key.
class NUVUI_EXPORT NuvThemePicker : public QWidget
{
    Q_OBJECT
public:
    NuvThemePicker(NuvTheme* theme, QWidget* parent);

    void createThemeBtn();
    void setCurSel(const QString& key);
    // A built-in theme's display name to its key; other texts unchanged.
    QString getTheme(const QString& name) const;
    // A built-in theme's key to its display name; other texts unchanged.
    QString getThemeName(const QString& key) const;
    QIcon getThemeIcon(const QString& name, const QVector<QColor>& colours) const;
    QString currentKey() const { return m_szCurTheme; }

signals:
    void slidethemeChange(const QString& key);
    void presentationthemeChange(const QString& key);
    void updateTheme(const QString& key);

public slots:
    void on_btn_theme_click();
    void on_ckbtn_click();
    void on_presentationtheme();
    void on_slidetheme();
    void on_removeTheme();
    void on_updateTheme();
    void on_addTheme();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int contentWidth() const;
    void placeRow(int index);
    void fitHeight();
    QPushButton* createRow(const QString& name, const QVector<QColor>& colours);
    int rowOf(const QString& key) const;
    int itemOf(const QString& key) const;
    bool isReservedName(const QString& name) const;
    void storeThemes();

    int m_nWidth;
    NuvTheme* m_pTheme;
    QVector<QPushButton*> m_themeButtons;
    QButtonGroup* m_pCheckGroup = nullptr;
    QString m_szCurTheme;
    QStringList m_themeNames;
    QStringList m_themeKeys;
    QMenu* m_pMenu = nullptr;
    QLabel* m_pTitle;
};
