#pragma once
#include "nuvengine_global.h"

#include <QObject>

// For as long as one lives, what the user types, clicks or scrolls is set
// aside, as a modal window sets aside input to the windows it blocks: a
// wait that shows its bar only after a moment starts nothing meanwhile.
// Timers, painting and closes go on. (Qt's own way, events processed
// without user input, holds a window manager's close with the input, in
// a queue that is read again only when something wakes the event loop.)
class NUVENGINE_EXPORT NuvInputBlock : public QObject
{
public:
    NuvInputBlock();
    ~NuvInputBlock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
