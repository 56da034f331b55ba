#pragma once
#include "nuvengine_global.h"

#include "nuvbudgetnotice.h"
#include "nuvdocumentcost.h"

#include <QDomDocument>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <climits>
#include <functional>

class NuvAttribute;
class NuvHistory;
class NuvLightNode;
class NuvNode;
class NuvSlide;
class QOgreGLWidget;

// The engine's document: slides, lights, background, render size, undo
// history and its XML define.
class NUVENGINE_EXPORT NuvPresentation : public QObject
{
    Q_OBJECT
public:
    explicit NuvPresentation(QOgreGLWidget* widget);
    ~NuvPresentation() override;

    // Builds the document from its XML define. False, with the document left
    // as it was, for an empty text, text that is not XML, another root or
    // content over a limit of NuvContentLimits.
    bool initialize(const QString& xml);
    // The same from a document's XML tree, read and counted already
    // (NuvContentLimits::parse).
    bool initialize(const QDomDocument& doc);
    // Why the last initialize() refused its text when a budget of the
    // document's cost did, or the last addNode() its node: the message
    // naming the budget; "" otherwise.
    QString refusal() const { return m_szRefusal; }
    QString getPresentationDefine(bool withIcons, bool withView, bool compressIcons);
    QString getTitle() const;

    void setCurSlide(int index, bool redraw = true, bool notify = true);
    NuvSlide* getSlideByIdx(int index) const;
    NuvSlide* currentSlide() const { return getSlideByIdx(m_nCurSlide); }
    NuvSlide* slideById(int id) const;

    void SetUseBackGround(bool use);
    bool useBackGround() const { return m_bUseBackground; }
    float getDPI() const { return m_dpi.load(); }
    QSize getRenderSize() const;
    // Each media path the document stores (unescaped) mapped to its kind:
    // texture, image, video, model, svg, background or font (key: family).
    void getMdieList(QMap<QString, QString>& pathToKind) const;

    // Adds a node to the current slide as one undo step; null, with
    // refusal() saying why, when the document would pass a budget of its
    // cost with it.
    NuvNode* addNode(const QString& nodeXml, const QString& styleXml);
    // Commits an edit already made to the model, as the undo step of the
    // history record xml. Every edit is counted here against the budgets
    // of the document's cost: one that takes the document past a budget
    // is taken back, nothing is recorded, and the user is told why in the
    // words of the edit's kind. False when the edit was taken back.
    bool addHistory(const QString& xml, NuvDocumentCost::Edit edit = NuvDocumentCost::Change);
    bool endHistoryNodes(QVector<NuvNode*>& nodes, QMap<QString, QString>& keys,
                         NuvDocumentCost::Edit edit = NuvDocumentCost::Change);
    // The same for an edit the history has no record of (key frames, the
    // background): takeBack undoes it when it passes a budget.
    bool commitUnrecorded(const std::function<void()>& takeBack, NuvDocumentCost::Edit edit = NuvDocumentCost::Change);
    // True when the document's cost after an edit about to be made passes
    // no budget; else tells why, as a refused commit does. For editors
    // that hold input before it reaches the model (a text being typed).
    bool allowsEdit(NuvDocumentCost::Edit edit, const NuvDocumentCost& after);
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    void clearHistory();
    int historySize() const;

    QString GetBackGround(const QString& templ, bool current = true) const;
    void SetBackGround(QString& define, bool record = false);

    void setModified(bool modified);
    // Modified by an edit under way, which its commit keeps or takes back
    // to the modified state before it.
    void markEdited();
    // Gives the whole document (each slide too) or only the current slide
    // the theme of that key; colours stored as theme indices follow it.
    void applyTheme(const QString& key, bool wholeDocument);
    // A free node id: the wanted one when unused, else the next from "nextid".
    int claimNodeId(int wanted);
    // Ends a batch of claims once the new nodes are linked into a slide.
    void settleNodeIds();
    // Node and slide ids run from 1 to this; larger stored ids are replaced.
    static constexpr int kMaxNodeId = INT_MAX - 1;
    NuvNode* findNode(int id) const;
    NuvAttribute* attribute() const { return m_attribute; }

    QString m_szFile;
    QString m_szSourceFile;
    QVector<NuvSlide*> m_slides;
    int m_nCurSlide = 0;
    bool m_bModified = false;
    NuvAttribute* m_attribute;
    QVector<NuvLightNode*> m_lights;
    NuvNode* m_pBackground;
    QOgreGLWidget* m_pOgreWidget;

signals:
    void historyChanged();
    // An undo or redo is about to run: editors that hold edits not yet
    // recorded record them now, beneath the step, not in its middle.
    void historyStepStarting();
    // A record is about to be pushed: editors that hold edits not yet
    // recorded record them first, so the history keeps the order in which
    // the user made the changes.
    void historyRecordStarting();
    void modifiedChanged(bool modified);

private:
    void clearContent();
    void refreshDpi();
    void redraw();
    // False, with the user told, when the model as it stands passes a
    // budget.
    bool withinBudgets(NuvDocumentCost::Edit edit);

    NuvHistory* m_pHistory;
    NuvBudgetNotice m_budgetNotice;
    int nextFreeId(const std::function<bool(int)>& used);

    int m_nNextId = 1;
    QString m_szRefusal;
    QSet<int> m_pendingIds;
    bool m_bUseBackground = true;
    // As set last, not by an edit under way.
    bool m_bSettledModified = false;
    int m_nSettledNextId = 1;
    std::atomic<float> m_dpi{72.0f};
};
