#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QMap>
#include <QSet>
#include <QStringList>

class NuvPresentation;
class Ui_NuvSaveasPackage;

// The "Save As Package" dialog: lists the media files the open document
// uses and copies the document with those files into one folder, so the
// folder can be moved elsewhere as a whole. Media paths inside the copy are
// rewritten relative to the package's "media" folder; the fonts the document
// uses are listed in "font list.txt" for the user to install by hand.
class NUVUI_EXPORT NuvSaveasPackage : public QDialog
{
    Q_OBJECT
public:
    NuvSaveasPackage(int mode, bool defineOption, QWidget* parent = nullptr);
    ~NuvSaveasPackage() override;

    // Chooses the default names of an unsaved document and is handed to the
    // last-folder calls.
    int m_nProduct = 0;

private slots:
    void on_btn_Close_clicked();
    void on_btn_SavePath_clicked();
    void on_btn_Save_clicked();
    // Shows what a sending device has to say and keeps it in a log file.
    void on_read();

private:
    void fillMediaTable(NuvPresentation* document);
    QString packageName(const QString& savePath, const NuvPresentation* document) const;
    bool claimPackageFolder(const QString& folder);
    bool makeFolder(const QString& path);
    QMap<QString, QString> copyMedia(const QString& folder, const QString& documentFile);
    bool copyMediaFile(const QString& listed, const QString& kind, const QString& folder,
                       const QString& documentFile, QString& relative);
    QString copyTarget(const QString& source, const QString& folder) const;
    bool writeDocument(const QString& path, const QByteArray& bytes);
    void writeFontList(const QString& path, const QByteArray& bytes);
    QString keptFreeName(const QString& path, const QByteArray& bytes, const QString& documentFile,
                         QStringList& renamed);
    static QString withOneMoreMark(const QString& path);
    void noteProblem(const QString& file, const QString& reason);
    void rollBack();
    void setControlsEnabled(bool enabled);

    int m_nMode;
    bool m_bDefineOption;
    Ui_NuvSaveasPackage* ui;
    QString m_szFontList;
    // Package folders this dialog made or the user agreed to reuse.
    QSet<QString> m_packageFolders;
    // What the running save created, newest last, so a failed save can take
    // back exactly that and nothing the user had before.
    QStringList m_createdFolders;
    QStringList m_createdFiles;
    QStringList m_problems;
    // The media copies the running save has made or kept: a second file of
    // the same name takes another name instead of replacing one of them.
    QSet<QString> m_copiedNow;
};
