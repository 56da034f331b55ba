#pragma once
// What the window benches watch while a command runs: how long the event
// loop stands still, and when the view first draws a frame that shows the
// whole document, and one with every picture decoded too.
#include "nuvpictureloader.h"
#include "nuvpresentation.h"
#include "qogreglwidget.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>

#include <functional>

namespace nuvbench {

// Runs the event loop until done() holds, checking every 20 ms.
inline void runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    if (!done())
        loop.exec();
}

inline void runFor(qint64 ms)
{
    QElapsedTimer t;
    t.start();
    runUntil([&] { return t.elapsed() >= ms; });
}

// The longest time between two ticks of a 10 ms timer; time before the loop
// first runs counts as standing still too.
class StallClock
{
public:
    StallClock()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }
    // The stall running now counts as far as it has gone.
    qint64 longest() const { return qMax(m_longest, m_clock.elapsed() - m_last); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0, m_longest = 0;
};

// The first paint of the view, from start(), after which its frame shows the
// whole document of the file: the view says so (frameComplete()), or, in a
// view without that call (one that always draws everything at once), the
// first paint after the open returned.
class FullFrameWatch : public QObject
{
public:
    FullFrameWatch(QOgreGLWidget* view, const QString& file, const StallClock& stalls)
        : m_view(view), m_file(QFileInfo(file).absoluteFilePath()), m_stalls(stalls),
          m_viewTells(view->metaObject()->indexOfMethod("frameComplete()") >= 0)
    {
        view->installEventFilter(this);
    }
    void start()
    {
        m_clock.start();
        m_fullAt = -1;
        m_picturesAt = -1;
    }
    // The open returned with the document.
    void opened() { m_opened = true; }
    bool seen() const { return m_fullAt >= 0; }
    // Milliseconds from start(), and the longest stall up to then.
    qint64 fullAt() const { return m_fullAt; }
    qint64 stallUntilFull() const { return m_stallUntilFull; }
    // The same for the first whole frame drawn once no picture was being
    // decoded: every picture shows as the view holds it.
    bool picturesSeen() const { return m_picturesAt >= 0; }
    qint64 picturesAt() const { return m_picturesAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view || event->type() != QEvent::Paint || m_painting)
            return false;
        // The paint itself first, so that the check sees the frame it drew.
        m_painting = true;
        static_cast<QObject*>(m_view)->event(event);
        m_painting = false;
        if (m_clock.isValid() && m_fullAt < 0 && showsDocument() && frameWhole()) {
            m_fullAt = m_clock.elapsed();
            m_stallUntilFull = m_stalls.longest();
        }
        if (m_fullAt >= 0 && m_picturesAt < 0 && frameWhole() && !NuvPictureLoader::instance().isDecodingAny())
            m_picturesAt = m_clock.elapsed();
        return true;
    }

private:
    bool showsDocument() const
    {
        return m_view->m_pPresentation && QFileInfo(m_view->m_pPresentation->m_szFile).absoluteFilePath() == m_file;
    }
    bool frameWhole() const
    {
        bool whole = false;
        if (m_viewTells
            && QMetaObject::invokeMethod(m_view, "frameComplete", Qt::DirectConnection, Q_RETURN_ARG(bool, whole)))
            return whole;
        return m_opened;
    }

    QOgreGLWidget* m_view;
    QString m_file;
    const StallClock& m_stalls;
    bool m_viewTells;
    QElapsedTimer m_clock;
    bool m_opened = false, m_painting = false;
    qint64 m_fullAt = -1, m_stallUntilFull = -1, m_picturesAt = -1;
};

} // namespace nuvbench
