/*
 * Turns a document's budget state after an edit into allow or refuse, and tells the user only when
 * the refused budget differs from the last one.
 */
#include "nuvbudgetnotice.h"

#include "nuvprompt.h"

bool NuvBudgetNotice::allows(QWidget* parent, NuvDocumentCost::Edit edit, const NuvDocumentCost& after)
{
    return tell(parent, after.passed(), [edit, &after] { return after.editRefusal(edit); });
}

bool NuvBudgetNotice::tell(QWidget* parent, NuvDocumentCost::Budget passed, const std::function<QString()>& why)
{
    // Stored before the check, so an edit that stays Within ends the silence.
    const NuvDocumentCost::Budget told = m_told;
    m_told = passed;
    if (passed == NuvDocumentCost::Within)
        return true;
    if (passed != told)
        nuvInformation(parent, QString(), why());
    return false;
}
