#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QStringList>

class QListWidgetItem;
class Ui_NuvSVGSetup;

// Chooses an SVG outline: from a folder of the media tree's SVG library,
// shown as icons, or from any file through "Open SVG File". The choice is a
// file reference for a shape's "svgfile", read with getFile() after exec().
// The last folder is remembered in the settings ("SVG Type").
class NUVUI_EXPORT NuvSVGSetup : public QDialog
{
    Q_OBJECT
public:
    // Small icons unless bigIcons; a form that embeds the chooser gets them.
    NuvSVGSetup(QWidget* parent, bool bigIcons = false);
    ~NuvSVGSetup() override;

    // The file opened with "Open SVG File" during this run, else the chosen
    // icon's file ("svg/<folder>/<name>"), else an empty string.
    QString getFile();
    // The full name of the current folder, or an empty string.
    QString getType();
    // Makes the dialog a page of another form whose icons are dragged out.
    void setChild();

    // Each run starts without the file an earlier run opened.
    int exec() override;

signals:
    void addNode(QString node);

private slots:
    void on_btn_loadfromfile_clicked();
    void on_listSVG_itemDoubleClicked(QListWidgetItem* item);
    void on_listSVG_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_cmbType_currentIndexChanged(int index);

private:
    void fillFolders();

    Ui_NuvSVGSetup* ui;
    bool m_bLoading = false;
    bool m_bChild = false;
    QStringList m_folders;
    QString m_openedFile;
};
