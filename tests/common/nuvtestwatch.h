// Watching the window while it works: whether its event loop goes on, and
// what it told the user meanwhile.
#pragma once

#include "nuvprompt.h"
#include "nuvtestenv.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace nuvtest {

// Counts the ticks of a timer on the event loop, and the longest time
// between two, while busy() holds.
struct Ticker
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    int ticks = 0;
    explicit Ticker(std::function<bool()> busy)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, busy] {
            if (busy()) {
                longest = qMax(longest, clock.elapsed() - last);
                ++ticks;
            }
            last = clock.elapsed();
        });
        clock.start();
        timer.start();
    }
};

// The texts of the warnings asked so far.
inline QStringList warnings()
{
    QStringList texts;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == NuvPromptRequest::Warning)
            texts.append(r.text);
    return texts;
}

// The texts of the informations and warnings asked so far.
inline QStringList told()
{
    QStringList texts;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == NuvPromptRequest::Information || r.kind == NuvPromptRequest::Warning)
            texts.append(r.text);
    return texts;
}

// "Open" is answered with file; every other dialog is closed.
inline void answerOpenWith(const QString& file)
{
    NuvPrompt::setHandler([file](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Exec)
            return int(QDialog::Rejected);
        if (r.kind == NuvPromptRequest::OpenFile)
            return file;
        return defaultAnswer(r);
    });
}

} // namespace nuvtest
