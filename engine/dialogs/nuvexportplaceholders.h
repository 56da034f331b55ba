#pragma once
#include "nuvengine_global.h"

#include <QCoreApplication>
#include <QStringList>

class QOgreGLWidget;
class QWidget;

// The picture and model files an export showed as the missing-media
// placeholder (missing, refused, past a limit of their reading), and
// whether it held pictures at a lower resolution to fit in memory,
// gathered over its renders, so that its last message says so.
class NUVENGINE_EXPORT NuvExportPlaceholders
{
    Q_DECLARE_TR_FUNCTIONS(NuvExportPlaceholders)
public:
    // Adds those of the view's coming export render, once
    // NuvDocumentProgress::waitForExportMedia found all it needs there.
    void gather(const QOgreGLWidget* view);
    const QStringList& files() const { return m_files; }
    // Whether the export has more to tell than that it is done.
    bool hasNotes() const { return !m_files.isEmpty() || m_bReduced; }
    // Says done (the export's own words) as information, with a sentence
    // when pictures were held at a lower resolution; as a warning that
    // names the files when some showed as a placeholder.
    void tellDone(QWidget* parent, const QString& title, const QString& done) const;

private:
    QStringList m_files; // sorted, each once
    bool m_bReduced = false;
};
