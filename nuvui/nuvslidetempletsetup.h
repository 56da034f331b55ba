#pragma once
#include "nuvui_global.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QTabWidget;

// A popup of slide templates ("*.sld" under the media tree's "slide" folder):
// a "Common" tab with "Empty" and the folder's own templates, then one tab
// per sub-folder holding templates. A click on an entry hides the popup and
// hands the template's XML (empty for "Empty") to the host through addSlide.
class NUVUI_EXPORT NuvSlideTempletSetup : public QWidget
{
    Q_OBJECT
public:
    explicit NuvSlideTempletSetup(QWidget* parent = nullptr);
    ~NuvSlideTempletSetup() override;

    // Rebuilds every tab from the media tree.
    void initTemplet();
    // Makes row current in the current tab's list.
    void setCurSel(int row);

    void addEmptyTab();
    QListWidget* addTab(QString title);
    // Lists the templates of folder on a new tab titled title, or on the
    // Common list when the title is empty. The entries come in the
    // background.
    void addTypeTab(const QString& title, const QString& folder);

signals:
    void addSlide(QString slideXml);

public slots:
    void on_listWidget_itemClicked(QListWidgetItem* item);

private:
    QTabWidget* m_pTabWidget;
    QVector<QListWidget*> m_listWidgets;
    // Known sub-folder names and their shown titles, index by index.
    QStringList m_typeFolders;
    QStringList m_typeTitles;
};
