/*
 * A process-wide notice that emits reduced() only once, until forget() rearms it.
 */
#include "nuvresolutionnotice.h"

NuvResolutionNotice& NuvResolutionNotice::instance()
{
    static NuvResolutionNotice notice;
    return notice;
}

void NuvResolutionNotice::tell()
{
    if (m_bTold)
        return;
    m_bTold = true;
    emit reduced();
}
