#pragma once
// The main window as the program's tests start it, for tests of the
// application that need the hub every component reaches through g_pMain.

#include "nuvtestenv.h"

#include "tovramain.h"

#include "nuvmanipulator.h"
#include "nuvpresentation.h"
#include "qogreglwidget.h"

#include <memory>

namespace nuvtest {

// A shown main window whose start dialog was closed, so that start-up made
// the default document; empty when no document came.
inline std::unique_ptr<TovraMain> startWindowWithDocument()
{
    closeEveryDialog();
    auto window = std::make_unique<TovraMain>(nullptr);
    window->show();
    if (!QTest::qWaitFor([&] { return window->m_pPresentation != nullptr; }, kPatienceMs))
        window.reset();
    installDefaultHandler();
    return window;
}

// Replaces the window's document by one made from the XML define, unsaved
// changes of the old one dropped.
inline void openDefine(TovraMain& window, const QString& define)
{
    if (window.m_pPresentation)
        window.m_pPresentation->setModified(false);
    QMap<QString, QString> none;
    QString xml = define;
    window.newPrePresentation(none, xml);
}

// A shown main window holding a document made from an XML define; ready
// once the node with the given id is there.
struct DocumentWindow
{
    std::unique_ptr<TovraMain> main = startWindowWithDocument();
    bool ready = false;

    DocumentWindow(const QString& define, int someNodeId)
    {
        if (!main)
            return;
        openDefine(*main, define);
        ready = doc() && doc()->findNode(someNodeId);
    }
    NuvManipulator* m() { return main->m_pOgreWidget->m_pManipulator; }
    NuvPresentation* doc() { return main->m_pPresentation; }
    NuvNode* node(int id) { return doc()->findNode(id); }
    // Selects the nodes in this order, the last one current.
    void select(const QVector<int>& ids)
    {
        m()->clearNode(true);
        for (int id : ids)
            m()->addNode(node(id), true);
    }
};

// What a test class of the whole window keeps: the window started once for
// all its tests, and the parts of it those tests look at.
class WindowTest
{
protected:
    NuvPresentation* doc() { return m_window->m_pPresentation; }
    QOgreGLWidget* view() { return m_window->m_pOgreWidget; }
    NuvNode* node(int id) { return doc()->findNode(id); }
    // The colour the view's own frame shows at the middle of a node.
    QColor shownAt(NuvNode* n)
    {
        view()->repaint();
        const QPoint middle = view()->nodeRect(n).center().toPoint();
        QImage frame(view()->size(), QImage::Format_ARGB32);
        view()->grabThumbnail(frame, true);
        return frame.pixelColor(middle);
    }
    // The document's changes are dropped with the window.
    void closeWindow()
    {
        if (m_window && doc())
            doc()->setModified(false);
        m_window.reset();
    }

    std::unique_ptr<TovraMain> m_window;
};

} // namespace nuvtest
