#pragma once
#include "nuvengine_global.h"

#include <QMap>
#include <QStringList>
#include <QVector>

class NuvNode;
class NuvPresentation;
class NuvSlide;
class QDomDocument;
class QDomElement;

// The undo stack of one document. Records are "history" elements:
//   updnode     entries kind='style' (old/given/new style fragments) or
//               kind='attr' (<old …/><new …/> node attributes)
//   replacenode <node nodeid old new/> whole node defines
//   addnode / delnode <node nodeid parentid row xml/>
//   movenode    <node nodeid oldparent oldrow newparent newrow/>
class NUVENGINE_EXPORT NuvHistory
{
public:
    explicit NuvHistory(NuvPresentation* doc) : m_pDoc(doc) {}

    // The record as it will be stored, its entries read against the model
    // as the edit left it; "" when it holds no change. Its type ("updnode",
    // "addnode" …) goes to type.
    QString resolve(const QString& xml, QString& type) const;
    // Stores a resolved record as the newest step.
    void store(const QString& record);
    // Puts the model back as it was before a resolved record's edit, which
    // is not stored.
    void takeBack(const QString& record) { apply(record, true); }
    bool undo();
    bool redo();
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    void clear();
    int size() const { return m_undo.size(); }

    // An "addnode" or "delnode" record of nodes as they stand now (id,
    // parent, row and whole define), in the given order.
    static QString nodeRecord(const QString& type, NuvSlide* slide, const QVector<NuvNode*>& nodes);
    QString attributeRecord(const QVector<NuvNode*>& nodes, const QMap<QString, QString>& keys) const;
    // An empty record of a slide, the root element of doc.
    static QDomElement newRecord(QDomDocument& doc, const QString& type, NuvSlide* slide);
    // Appends a node's attribute change (kind 'attr') to an "updnode" record.
    static void appendAttrEntry(QDomElement& record, NuvNode* node, const QMap<QString, QString>& oldValues,
                                const QMap<QString, QString>& newValues);

    static const int kMaxRecords = 200;

private:
    bool apply(const QString& record, bool undo);
    void applyUpdate(NuvSlide* slide, const QDomElement& record, bool undo);
    void applyReplace(NuvSlide* slide, const QDomElement& record, bool undo);
    void applyAddDelete(NuvSlide* slide, const QDomElement& record, bool add);
    void applyMove(NuvSlide* slide, const QDomElement& record, bool undo);

    NuvPresentation* m_pDoc;
    QStringList m_undo;
    QStringList m_redo;
};
