#pragma once
#include "nuvengine_global.h"

#include <QObject>

#include <atomic>

// Numbers read from a document, template, style, preset, the clipboard or
// the settings that are no numbers the program can draw with (NaN, an
// infinity, past what a float holds) are replaced by their defaults where
// they are read, on whatever thread reads them. The window listens here
// and says so once a document.
class NUVENGINE_EXPORT NuvNumberNotice : public QObject
{
    Q_OBJECT
public:
    static NuvNumberNotice& instance();

    // Says that a number could not be used; only the first since forget()
    // is passed on. Any thread.
    static void tell();
    // A new document: its first such number is told again.
    void forget() { m_told = false; }

signals:
    void unusable();

private:
    NuvNumberNotice() = default;
    std::atomic<bool> m_told{false};
};
