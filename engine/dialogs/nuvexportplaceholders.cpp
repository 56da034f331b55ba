#include "nuvexportplaceholders.h"

#include "nuvprompt.h"
#include "qogreglwidget.h"

#include <QDir>

#include <algorithm>

namespace {

// A message lists this many files at most; a document may name hundreds.
const int kMostNamed = 10;

} // namespace

void NuvExportPlaceholders::gather(const QOgreGLWidget* view)
{
    m_files += view->exportPlaceholders();
    std::sort(m_files.begin(), m_files.end());
    m_files.erase(std::unique(m_files.begin(), m_files.end()), m_files.end());
    m_bReduced = m_bReduced || view->exportPicturesReduced();
}

void NuvExportPlaceholders::tellDone(QWidget* parent, const QString& title, const QString& done) const
{
    const QString told =
        m_bReduced ? done + "\n" + tr("Some pictures were exported at a lower resolution, so that they fit in memory.")
                   : done;
    if (m_files.isEmpty()) {
        nuvInformation(parent, title, told);
        return;
    }
    QStringList named;
    for (int i = 0; i < m_files.size() && i < kMostNamed; ++i)
        named << QDir::toNativeSeparators(m_files[i]);
    if (m_files.size() > kMostNamed)
        named << tr("and %n more", nullptr, m_files.size() - kMostNamed);
    // Joined, not passed through arg(): a "%" in a file's name stays as it is.
    nuvWarning(parent, title,
               told + "\n" + tr("These pictures and models could not be read and show as placeholders:") + "\n"
                   + named.join('\n'));
}
