/*
 * Hands out the program's one notice object, built on the first call.
 */
#include "nuvoutlinenotice.h"

NuvOutlineNotice& NuvOutlineNotice::instance()
{
    static NuvOutlineNotice notice;
    return notice;
}
