#pragma once
// The timeline panel as a host places it, for the application's tests.

#include "hoxanimator.h"
#include "tovramain.h"

#include <QVBoxLayout>
#include <memory>

namespace nuvtest {

// A timeline panel alone in a shown window of the panel's own size.
inline std::unique_ptr<QWidget> hostTimeline(HoxAnimator*& panel)
{
    auto host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    panel = new HoxAnimator(host.get());
    layout->addWidget(panel);
    host->resize(1177, 103);
    host->show();
    return host;
}

// Makes xml the main window's document and binds the panel to it.
inline void openInTimeline(TovraMain& window, HoxAnimator& panel, const QString& xml)
{
    QMap<QString, QString> none;
    QString text = xml;
    window.newPrePresentation(none, text);
    panel.setPresentation(window.m_pPresentation);
}

} // namespace nuvtest
