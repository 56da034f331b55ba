#pragma once
#include "nuvengine_global.h"

#include <QWidget>

class QOgreGLWidget;

// The central view: holds the render widget at the document's aspect,
// painting the uncovered part mid-grey.
class NUVENGINE_EXPORT NuvViewer : public QWidget
{
    Q_OBJECT
public:
    explicit NuvViewer(QWidget* parent = nullptr);

    void setRenderWidget(QOgreGLWidget* widget);
    // Public so the window can ask for a new layout with a synthetic event.
    void resizeEvent(QResizeEvent* event) override;

    QOgreGLWidget* m_pRenderWidget = nullptr;

signals:
    void resizeWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
};
