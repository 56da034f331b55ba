#pragma once
#include <QWidget>

class NuvNode;
class NuvPresentation;
class QToolButton;
class QTreeWidget;

// The main tool bar: the object tree of the current slide and the Play button.
class KvtToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit KvtToolbar(QWidget* parent = nullptr);

    void setPresentation(NuvPresentation* document);
    void stopPlay();
    // Registers a node (and its children) created or removed by code rather
    // than by the engine's own edits.
    void addNode(NuvNode* node);
    void delNode(NuvNode* node);

    QTreeWidget* m_pTree;
    QToolButton* m_pPlay;

public slots:
    void on_btn_play_clicked(bool checked);
};
