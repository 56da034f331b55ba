#pragma once
#include "nuvengine_global.h"

#include "nuvdocumentcost.h"

class QWidget;

// Tells the user that an edit stopped at a budget of the document's cost,
// once: an edit repeated at every keystroke or value change is refused each
// time, told the first time; an edit that goes through ends the silence.
class NUVENGINE_EXPORT NuvBudgetNotice
{
public:
    // True when the document after the edit passes no budget; else tells
    // why, with how much it would hold (unless told already), and gives
    // false.
    bool allows(QWidget* parent, NuvDocumentCost::Edit edit, const NuvDocumentCost& after);

private:
    bool tell(QWidget* parent, NuvDocumentCost::Budget passed, const std::function<QString()>& why);

    NuvDocumentCost::Budget m_told = NuvDocumentCost::Within;
};
