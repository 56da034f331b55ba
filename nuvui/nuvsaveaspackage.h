#pragma once
#include "nuvui_global.h"

#include "nuvpackagecopier.h"

#include <QDialog>
#include <QSet>
#include <QString>

class NuvPresentation;
class Ui_NuvSaveasPackage;

// The "Save As Package" dialog: lists the media files the open document
// uses and copies the document with those files into one folder, so the
// folder can be moved elsewhere as a whole. Media paths inside the copy are
// rewritten relative to the package's "media" folder; the fonts the document
// uses are listed in "font list.txt" for the user to install by hand.
//
// The copy runs off the window's thread (NuvPackageCopier) while the
// dialog shows the file being copied and how many are done; its Close
// button cancels meanwhile, and closing the dialog, or the main window
// (NuvCloseRequest), cancels and then closes.
class NUVUI_EXPORT NuvSaveasPackage : public QDialog
{
    Q_OBJECT
public:
    NuvSaveasPackage(int mode, bool defineOption, QWidget* parent = nullptr);
    ~NuvSaveasPackage() override;

    // Chooses the default names of an unsaved document and is handed to the
    // last-folder calls.
    int m_nProduct = 0;

public slots:
    // While a package is saved: stops it, takes back what it wrote, and
    // closes the dialog once that is done.
    void reject() override;

private slots:
    void on_btn_Close_clicked();
    void on_btn_SavePath_clicked();
    void on_btn_Save_clicked();
    // Shows what a sending device has to say and keeps it in a log file.
    void on_read();
    void showProgress(int done, int total, const QString& file);

private:
    void fillMediaTable(NuvPresentation* document);
    QString packageName(const QString& savePath, const NuvPresentation* document) const;
    bool mayUseFolder(const QString& folder);
    NuvPackageCopier::Order packageOrder(NuvPresentation* document, const QString& folder) const;
    NuvPackageCopier::Outcome runInBackground(NuvPackageCopier& copier);
    void tellSaved(const NuvPackageCopier& copier, const QString& folder);
    void tellFailure(const NuvPackageCopier& copier);
    QString problemText(const NuvPackageCopier::Problem& problem) const;
    QString kindName(const QString& kind) const;
    void showSaving(bool saving);

    int m_nMode;
    bool m_bDefineOption;
    Ui_NuvSaveasPackage* ui;
    QString m_szFontList;
    // Package folders this dialog saved into or the user agreed to reuse.
    QSet<QString> m_packageFolders;
    // The running save, null when none runs.
    NuvPackageCopier* m_pCopier = nullptr;
    bool m_bCloseWhenStopped = false;
};
