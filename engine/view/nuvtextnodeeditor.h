#pragma once
#include "nuvengine_global.h"

#include "nuvdocumentcost.h"

#include <QPlainTextEdit>

#include <memory>

class NuvNode;
class NuvPresentation;
class QOgreGLWidget;

// Edits a node's text in place, over the node in the view, as a desktop text
// field does: Enter keeps the text, Shift+Enter starts a new line, Escape
// drops the edit, and leaving the editor (a click elsewhere, another
// selection) keeps it. The kept text goes to the node as one undo step.
// Typing that would take the document past a budget of letters is undone
// at once, and the user told.
class NUVENGINE_EXPORT NuvTextNodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    NuvTextNodeEditor(QOgreGLWidget* view, NuvNode* node);

    NuvNode* node() const { return m_pNode; }
    bool isFinished() const { return m_bFinished; }
    // Closes the editor (once); with keep, writes a changed text to the node
    // while it still belongs to the view's document.
    void finish(bool keep);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void placeOverNode();
    void fitLines();
    int heightFor(int lines) const;
    QRect insideView(QRect area) const;
    bool nodeStillShown() const;
    void keepWithinBudgets();

    QOgreGLWidget* m_pView;
    NuvNode* m_pNode;
    NuvPresentation* m_pDoc;
    int m_nNodeId;
    QString m_szOriginal;
    // The text as it last stood within the budgets.
    QString m_szAccepted;
    // The document's cost without this text's letters, counted at the first
    // letters added.
    std::unique_ptr<NuvDocumentCost> m_pOthers;
    bool m_bFinished = false;
};
