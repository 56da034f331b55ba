/*
 * Places the render widget inside the viewer and paints the uncovered rest grey. When the document
 * sets correctaspectratio to 1, the widget is shrunk and centred to the document's displayed
 * aspect. Otherwise it fills the contents rect. setRenderWidget reparents the widget and lays it
 * out at once through a synthetic resize, and every layout emits resizeWidget.
 */
#include "nuvviewer.h"

#include "nuvattribute.h"
#include "nuvpresentation.h"
#include "nuvrendersize.h"
#include "qogreglwidget.h"

#include <QPainter>
#include <QResizeEvent>

NuvViewer::NuvViewer(QWidget* parent) : QWidget(parent) {}

void NuvViewer::setRenderWidget(QOgreGLWidget* widget)
{
    m_pRenderWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
    // Lays out at once with an event of the current size, so a widget set or cleared is placed and
    // resizeWidget fires without waiting for a real resize.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

void NuvViewer::resizeEvent(QResizeEvent*)
{
    if (m_pRenderWidget) {
        QRect area = contentsRect();
        NuvPresentation* doc = m_pRenderWidget->m_pPresentation;
        if (doc && doc->m_attribute->attrValue("correctaspectratio", 0) == 1 && !area.isEmpty()) {
            const QSize px = doc->getRenderSize();
            // Displayed aspect is render width times pixel aspect over render height, e.g. 720x576
            // at pixel aspect 1.0667 gives 768/576 ≈ 1.333.
            const double aspect = px.width() * NuvRenderSize::parse(doc->m_attribute->attrValue("size", "")).pixelAspect
                                  / double(px.height());
            // Fit by width first, then by height if too tall. E.g. area 1000x500 at 1.333 gives
            // 1000x750, too tall, so 667x500, centred with 166 pixels on the left.
            QSize fit(area.width(), qRound(area.width() / aspect));
            if (fit.height() > area.height())
                fit = QSize(qRound(area.height() * aspect), area.height());
            // A sliver of a frame still shows: a view of no pixels draws
            // no frames, and the open waits for one.
            fit = fit.expandedTo(QSize(1, 1));
            area = QRect(area.x() + (area.width() - fit.width()) / 2, area.y() + (area.height() - fit.height()) / 2,
                         fit.width(), fit.height());
        }
        m_pRenderWidget->setGeometry(area);
    }
    emit resizeWidget();
}

void NuvViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
}
