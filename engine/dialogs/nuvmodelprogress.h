#pragma once
#include "nuvengine_global.h"

#include <QProgressDialog>
#include <QStringList>
#include <QTimer>

class NuvSlide;

// A bar for 3D models being read (NuvModelLoader), shown only when a read
// takes longer than half a second, with a Cancel that ends the readers.
class NUVENGINE_EXPORT NuvModelProgress : public QProgressDialog
{
    Q_OBJECT
public:
    // Watches every read under way without holding up the window: shown
    // while one takes long, hidden when none is left.
    explicit NuvModelProgress(QWidget* parent);
    // Reads the files and waits for them with the event loop running; the
    // bar, modal, comes after half a second. False when they were cancelled,
    // as a close of the main window asked meanwhile cancels them.
    static bool waitFor(const QStringList& paths, QWidget* parent);
    // The same for the models the slide shows.
    static bool waitForSlide(const NuvSlide* slide, QWidget* parent);

private:
    NuvModelProgress(QWidget* parent, const QStringList& paths);
    // The files watched whose reads are under way.
    QStringList pending() const;
    void refresh();
    void cancelReads();

    QStringList m_paths; // empty: every read
    QTimer m_delay;
};
