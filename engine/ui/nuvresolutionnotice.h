#pragma once
#include "nuvengine_global.h"

#include <QObject>

// The view shows less of the current slide than the render size asks, so
// that what it shows fits in memory: its pictures at a lower resolution,
// or its videos as still frames. The window listens here and says so once
// a document. GUI thread.
class NUVENGINE_EXPORT NuvResolutionNotice : public QObject
{
    Q_OBJECT
public:
    enum Reduction { LowerResolution = 1, StillVideos = 2 };

    static NuvResolutionNotice& instance();

    // Passes on only the first of each reduction since forget().
    void tell(Reduction reduction);
    // A new document: it is told again.
    void forget() { m_nTold = 0; }
    bool wasTold(Reduction reduction) const { return m_nTold & reduction; }

signals:
    void reduced();

private:
    NuvResolutionNotice() = default;
    int m_nTold = 0;
};
