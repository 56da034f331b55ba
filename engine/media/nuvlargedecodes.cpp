/*
 * A picture counts as large by width times height, multiplied in 64 bits so the product cannot
 * overflow; all large decodes share one NuvTurns.
 */
#include "nuvlargedecodes.h"

#include "nuvpicture.h"
#include "nuvturns.h"

bool NuvLargeDecodes::isLarge(const QSize& claimed)
{
    return qint64(claimed.width()) * claimed.height() > NuvPicture::kLargePixels;
}

NuvTurns& NuvLargeDecodes::turns()
{
    static NuvTurns one(1);
    return one;
}
