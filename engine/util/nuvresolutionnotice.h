#pragma once
#include "nuvengine_global.h"

#include <QObject>

// The view shows the current slide's pictures at a lower resolution than
// the render size asks, so that what it shows fits in memory. The window
// listens here and says so once a document. GUI thread.
class NUVENGINE_EXPORT NuvResolutionNotice : public QObject
{
    Q_OBJECT
public:
    static NuvResolutionNotice& instance();

    // Passes on only the first since forget().
    void tell();
    // A new document: it is told again.
    void forget() { m_bTold = false; }
    bool wasTold() const { return m_bTold; }

signals:
    void reduced();

private:
    NuvResolutionNotice() = default;
    bool m_bTold = false;
};
