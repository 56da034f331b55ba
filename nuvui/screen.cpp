/*
 * Takes a picture of the primary screen at construction and shows it full screen; any mouse press
 * emits the colour of the pixel under the cursor, made opaque, and closes the widget, which then
 * deletes itself.
 */
#include "screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

screen::screen()
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_pLabel = new QLabel(this);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (QScreen* primary = QGuiApplication::primaryScreen())
        m_pLabel->setPixmap(primary->grabWindow(0));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabel);
    showFullScreen();
}

void screen::mousePressEvent(QMouseEvent* event)
{
    // A platform that cannot grab the screen leaves no picture to read.
    const QPixmap picture = m_pLabel->pixmap(Qt::ReturnByValue);
    if (!picture.isNull()) {
        const QImage image = picture.toImage();
        // Maps the press into label coordinates, since the label's picture is what gets read.
        const QPoint p = m_pLabel->mapFrom(this, event->localPos().toPoint());
        if (image.rect().contains(p)) {
            QColor c = image.pixelColor(p);
            c.setAlpha(255);
            emit colorSelected(c);
        }
    }
    // Closes on every press, even with no picture or a point outside it.
    close();
}
