#pragma once
#include "nuvengine_global.h"

#include <QObject>
#include <QString>

// Shapes left unbuilt because their outline passed a limit. Meshes are built
// while the view paints, where no message can be shown: the window that
// shows messages listens here and tells the user later. One for the program.
class NUVENGINE_EXPORT NuvOutlineNotice : public QObject
{
    Q_OBJECT
public:
    static NuvOutlineNotice& instance();

    // Says that a shape was not built, and why.
    void tell(const QString& why) { emit refused(why); }

signals:
    void refused(const QString& why);

private:
    NuvOutlineNotice() = default;
};
