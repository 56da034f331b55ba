#pragma once
#include "nuvengine_global.h"

#include <QCoreApplication>
#include <QStringList>

class QOgreGLWidget;
class QWidget;

// The picture and model files an export showed as the missing-media
// placeholder (missing, refused, past a limit of their reading), gathered
// over its renders, so that its last message names them.
class NUVENGINE_EXPORT NuvExportPlaceholders
{
    Q_DECLARE_TR_FUNCTIONS(NuvExportPlaceholders)
public:
    // Adds those of the view's coming export render, once
    // NuvDocumentProgress::waitForExportMedia found all it needs there.
    void gather(const QOgreGLWidget* view);
    const QStringList& files() const { return m_files; }
    bool isEmpty() const { return m_files.isEmpty(); }
    // Says done (the export's own words) as information when nothing
    // showed as a placeholder, else as a warning that names the files.
    void tellDone(QWidget* parent, const QString& title, const QString& done) const;

private:
    QStringList m_files; // sorted, each once
};
