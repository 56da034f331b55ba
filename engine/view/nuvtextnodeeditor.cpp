#include "nuvtextnodeeditor.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvtextelement.h"
#include "qogreglwidget.h"

#include <QKeyEvent>

namespace {

// Room around the node's picture, and the least size that still reads well.
const int kMargin = 8;
const QSize kMinimumSize(180, 56);

} // namespace

NuvTextNodeEditor::NuvTextNodeEditor(QOgreGLWidget* view, NuvNode* node)
    : QPlainTextEdit(view), m_pView(view), m_pNode(node), m_pDoc(view->m_pPresentation), m_nNodeId(node->nodeId()),
      m_szOriginal(node->m_pText ? node->m_pText->m_pAttribute->attrValue("text", "") : QString())
{
    setObjectName("nodeTextEditor");
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet("QPlainTextEdit{background: white; color: black; border: 2px solid rgb(26,95,180); padding: 2px;}");
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines break only where the text itself breaks, as the node draws it.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setToolTip(tr("Enter: done   Shift+Enter: new line   Esc: cancel"));
    setPlainText(m_szOriginal);
    m_szAccepted = m_szOriginal;
    selectAll();
    placeOverNode();
    connect(this, &QPlainTextEdit::textChanged, this, &NuvTextNodeEditor::keepWithinBudgets);
    connect(this, &QPlainTextEdit::textChanged, this, &NuvTextNodeEditor::fitLines);
    // Another selection (a click in the tree, undo, a closed document) ends
    // the edit as a click elsewhere does.
    connect(view->m_pManipulator, &NuvManipulator::selNodeChanged, this, [this] {
        if (m_pView->m_pManipulator->currentNode() != m_pNode)
            finish(true);
    });
}

void NuvTextNodeEditor::placeOverNode()
{
    const QRect bounds = m_pView->nodeRect(m_pNode).toAlignedRect();
    const int lines = qMax(1, m_szOriginal.count('\n') + 1);
    QFont f = font();
    f.setPixelSize(qBound(13, bounds.height() / lines / 2, 36));
    setFont(f);
    QRect area(QPoint(), QSize(qMax(bounds.width() + 2 * kMargin, kMinimumSize.width()),
                               qMax(qMax(bounds.height() + 2 * kMargin, heightFor(lines)), kMinimumSize.height())));
    area.moveCenter(bounds.isEmpty() ? m_pView->rect().center() : bounds.center());
    setGeometry(insideView(area));
}

int NuvTextNodeEditor::heightFor(int lines) const
{
    return lines * fontMetrics().lineSpacing() + 2 * kMargin + 8;
}

QRect NuvTextNodeEditor::insideView(QRect area) const
{
    area.setSize(area.size().boundedTo(m_pView->size()));
    area.moveLeft(qBound(0, area.left(), qMax(0, m_pView->width() - area.width())));
    area.moveTop(qBound(0, area.top(), qMax(0, m_pView->height() - area.height())));
    return area;
}

void NuvTextNodeEditor::fitLines()
{
    // New lines make the editor taller (never shorter), as far as the view allows.
    const int needed = heightFor(blockCount());
    if (needed > height())
        setGeometry(insideView(QRect(pos(), QSize(width(), needed))));
}

void NuvTextNodeEditor::keepWithinBudgets()
{
    const QString text = toPlainText();
    // Fewer letters never pass a budget of letters.
    if (text.size() <= m_szAccepted.size() || !nodeStillShown() || !m_pNode->m_pText) {
        m_szAccepted = text;
        return;
    }
    if (!m_pOthers) {
        NuvDocumentCost::Pending withoutText;
        withoutText.values[m_pNode->m_pText->m_pAttribute] = m_pNode->m_pText->m_pAttribute->pairs();
        withoutText.values[m_pNode->m_pText->m_pAttribute].insert("text", QString());
        m_pOthers = std::make_unique<NuvDocumentCost>(NuvDocumentCost::of(*m_pDoc, withoutText));
    }
    NuvDocumentCost cost = *m_pOthers;
    // The text's letters and the points of their outlines, in its fonts.
    QMap<QString, QString> values = m_pNode->m_pText->m_pAttribute->pairs();
    values.insert("text", text);
    const NuvDocumentCost::Element typed = cost.element("text", [&values](const QString& key) {
        const auto it = values.constFind(key);
        return it == values.constEnd() ? QString() : it->isNull() ? QString("") : *it;
    });
    cost.addElement(typed);
    if (m_pDoc->allowsEdit(NuvDocumentCost::Typing, cost)) {
        m_szAccepted = text;
        return;
    }
    // Back to the text before, the cursor where the typing began.
    const int position = textCursor().position() - int(text.size() - m_szAccepted.size());
    const QSignalBlocker quiet(this);
    setPlainText(m_szAccepted);
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, int(m_szAccepted.size())));
    setTextCursor(cursor);
}

bool NuvTextNodeEditor::nodeStillShown() const
{
    return m_pDoc && m_pView->m_pPresentation == m_pDoc && m_pDoc->findNode(m_nNodeId) == m_pNode;
}

void NuvTextNodeEditor::finish(bool keep)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    const bool hadFocus = hasFocus();
    const QString text = toPlainText();
    if (hadFocus)
        m_pView->setFocus(Qt::OtherFocusReason);
    close();
    if (keep && text != m_szOriginal && nodeStillShown())
        m_pView->m_pManipulator->setNodeText(m_pNode, text);
}

void NuvTextNodeEditor::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() & Qt::ShiftModifier) {
        insertPlainText("\n");
    } else if (enter) {
        finish(true);
    } else if (event->key() == Qt::Key_Escape) {
        finish(false);
    } else {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NuvTextNodeEditor::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Switching windows or opening a menu leaves the edit open, as in any
    // text field; focus going elsewhere in the window ends it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        finish(true);
}
