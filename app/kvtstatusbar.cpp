/*
 * Shows a message line and the render size of the view. Messages come from the manipulator's
 * changeStatus signal, which is connected only if the main window, its view and the manipulator
 * already exist when the bar is made; the size changes only when updateStatus is called.
 */
#include "kvtstatusbar.h"

#include "ui_kvtstatusbar.h"

#include "nuvmanipulator.h"
#include "qogreglwidget.h"
#include "tovramain.h"

KvtStatusbar::KvtStatusbar(QWidget* parent) : QWidget(parent), ui(new Ui::KvtStatusbar)
{
    ui->setupUi(this);
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if (view && view->m_pManipulator)
        connect(view->m_pManipulator, &NuvManipulator::changeStatus, this, &KvtStatusbar::on_status_changed);
}

KvtStatusbar::~KvtStatusbar()
{
    delete ui;
}

void KvtStatusbar::setMessage(QString text)
{
    // An empty text shows a fixed welcome message instead, so the message line is never blank.
    if (text.isEmpty())
        text = tr("Welcome to Zelvane 3D Lettrivo!");
    if (ui->message->text() != text)
        ui->message->setText(text);
}

void KvtStatusbar::on_status_changed(QString text)
{
    setMessage(text);
}

void KvtStatusbar::updateStatus()
{
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if (!view)
        return;
    QRect frame;
    view->getExportSize(frame, false);
    // Example: a 1920 by 1080 export frame reads "Render Size:1920X1080" in English.
    ui->labelSize->setText(tr("Render Size") + QString(":%1X%2").arg(frame.width()).arg(frame.height()));
}

QString KvtStatusbar::message() const
{
    return ui->message->text();
}

QString KvtStatusbar::sizeText() const
{
    return ui->labelSize->text();
}

void KvtStatusbar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
