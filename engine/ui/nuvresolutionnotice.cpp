/*
 * One shared notice signals reduced() once for each reduction kind until forget() clears its bits.
 */
#include "nuvresolutionnotice.h"

NuvResolutionNotice& NuvResolutionNotice::instance()
{
    static NuvResolutionNotice notice;
    return notice;
}

void NuvResolutionNotice::tell(Reduction reduction)
{
    if (wasTold(reduction))
        return;
    m_nTold |= reduction;
    emit reduced();
}
