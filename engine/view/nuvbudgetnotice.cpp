#include "nuvbudgetnotice.h"

#include "nuvprompt.h"

bool NuvBudgetNotice::allows(QWidget* parent, NuvDocumentCost::Edit edit, NuvDocumentCost::Budget passed)
{
    const NuvDocumentCost::Budget told = m_told;
    m_told = passed;
    if (passed == NuvDocumentCost::Within)
        return true;
    if (passed != told)
        nuvInformation(parent, QString(), NuvDocumentCost::editRefusal(edit, passed));
    return false;
}
