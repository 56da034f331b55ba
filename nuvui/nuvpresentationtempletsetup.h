#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QListWidget;
class Ui_NuvPresentationTempletSetup;

// Chooses a presentation template ("*.nuv" under the media tree's
// "presentation" folder): a "Common" tab with "Empty" and the folder's own
// templates, then one tab per sub-folder holding templates. After OK the
// chosen template's XML (empty for "Empty") is in m_szTemplet.
class NUVUI_EXPORT NuvPresentationTempletSetup : public QDialog
{
    Q_OBJECT
public:
    explicit NuvPresentationTempletSetup(QWidget* parent = nullptr);
    ~NuvPresentationTempletSetup() override;

    void initTemplet();
    void addEmptyTab();
    QListWidget* addTab(QString title);
    // Lists the templates of folder on a new tab titled title, or on the
    // Common list when the title is empty; a double click on one of them is
    // OK. The entries come in the background.
    void addTypeTab(const QString& title, const QString& folder);

    // Keeps the current entry's template; refuses (with a message) while no
    // tab or no entry is current.
    void accept() override;

    QString m_szTemplet;

private:
    QVector<QListWidget*> m_listWidgets;
    Ui_NuvPresentationTempletSetup* m_pUi;
};
