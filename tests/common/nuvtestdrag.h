#pragma once
// A real mouse drag inside a widget. The offscreen platform cancels every
// drag at once; a test that needs the toolkit's own drag loop runs on the
// minimal platform (set QT_QPA_PLATFORM before the application starts).

#include <QTimer>
#include <QtTest>
#include <functional>

namespace nuvtest {

// Presses at from in widget, moves until the drag starts, then (inside the
// drag loop) moves to `to` and releases there; beforeRelease runs just before
// the release. Both points are in widget's coordinates.
inline void dragWithMouse(QWidget* widget, const QPoint& from, const QPoint& to,
                          std::function<void()> beforeRelease = {})
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint target = widget->mapTo(widget->window(), to);
    QTimer::singleShot(20, [=] {
        QTest::mouseMove(window, target);
        QTimer::singleShot(20, [=] {
            if (beforeRelease)
                beforeRelease();
            QTest::mouseMove(window, target + QPoint(1, 0));
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target + QPoint(1, 0));
        });
    });
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int dy : {20, 40}) { // the first move arms dragging, the second starts it
        QMouseEvent move(QEvent::MouseMove, from + QPoint(0, dy), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
}

} // namespace nuvtest
