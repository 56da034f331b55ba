#pragma once
#include "nuvui_global.h"

#include <QPainterPath>
#include <QString>
#include <QVector>
#include <QWidget>

class NuvAttribute;
class NuvNode;
class NuvShapeElement;

// One parameter row of a shape type: the attribute it edits, its label and
// editor kind, and the editor's range, step (or combo box items joined by
// ",") and the value shown while the attribute is missing.
class NUVUI_EXPORT QPropertyInfo
{
public:
    QPropertyInfo();
    ~QPropertyInfo();

    void initial(QString key, QString label, QString type, QString min, QString max, QString step, QString def);

    QString m_szKey;
    QString m_szLabel;
    QString m_szType; // "float", "int", "bool" or "combobox"
    QString m_szMax;
    QString m_szMin;
    QString m_szStep;
    QString m_szDefault;
};

// The parameters of one shape type (round radius, side count, hole …), one
// row each. It writes every change straight into the attribute set it is
// bound to and rebuilds the shape. Bound to a node, the edits of one visit
// (from binding or showing until hiding or rebinding) become one undo step.
// Bound to a bare attribute set, it shows a preview of the outline instead.
class NUVUI_EXPORT QPropertyDialog : public QWidget
{
    Q_OBJECT
public:
    // popup: a Qt::Popup window with a title line and a Close button;
    // otherwise the rows sit in a group box titled after the shape type.
    explicit QPropertyDialog(QWidget* parent, bool popup = false);
    ~QPropertyDialog() override;

    // Binds to a node and its shape element (both null to unbind). Edits
    // not yet recorded for the previous node are recorded first.
    void initial(NuvNode* node, NuvShapeElement* shape);
    // Binds to a stand-alone attribute set, with the outline preview.
    void initial(NuvAttribute* attributes);
    // The node the editor is bound to, null when none.
    NuvNode* boundNode() const { return m_pNode; }

public slots:
    void on_btnapply();
    void on_btnclose();
    // Starts the bare attribute set afresh as the given shape type.
    void on_shapetype_change(QString type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initialProperty(NuvAttribute* attributes);
    void createUI(NuvAttribute* attributes);
    void recreatePath();

    void addRow(const QString& key, const QString& label, const QString& type, const QString& min,
                const QString& max, const QString& step, const QString& def);
    QWidget* createEditor(const QPropertyInfo& row);
    bool writeRowIfChanged(const QPropertyInfo& row, QWidget* editor);
    void beginVisit();
    QString changedRowsOnly(const QString& oldStyle) const;
    // Records the visit's edits of the bound node as one undo step.
    void recordVisit();
    void watchHistoryOf(NuvNode* node);

    bool m_bPopup;
    QString m_szTitle;
    NuvNode* m_pNode = nullptr;
    QPainterPath m_path;
    QWidget* m_pPreview = nullptr;
    bool m_bBuilding = false;
    NuvAttribute* m_pAttribute = nullptr;
    NuvShapeElement* m_pShape = nullptr;
    QVector<QWidget*> m_editors;
    QVector<QPropertyInfo> m_props;
    // The bound node's values of the row keys as they were when the visit
    // began; empty when there is nothing to record.
    QString m_szUndoStyle;
    // Whether this visit wrote anything: only then is a record made, so an
    // undo that changes the node while the editor shows records nothing.
    bool m_bEdited = false;
    QVector<QMetaObject::Connection> m_historyWatches;
};
