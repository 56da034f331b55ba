/*
 * One shared notice; tell() sets its flag atomically and emits only when the flag was clear.
 */
#include "nuvnumbernotice.h"

NuvNumberNotice& NuvNumberNotice::instance()
{
    static NuvNumberNotice notice;
    return notice;
}

void NuvNumberNotice::tell()
{
    NuvNumberNotice& notice = instance();
    if (!notice.m_told.exchange(true))
        emit notice.unusable();
}
