#pragma once
#include <QString>
#include <QWidget>

class NuvManipulator;
class NuvNode;
class NuvPresentation;
class NuvSVGSetup;
class NuvTextShapeSetup;
class QAbstractButton;
class QToolButton;
class Ui_KvtToolbox;

// The add-object tool box: a column of exclusive tool buttons. Most kinds
// arm the engine's interactive add, so the user's next drag in the view
// creates the object in the dragged box; imports and designed shapes are
// added to the document at once. Select (or Escape) ends a pending add.
class KvtToolbox : public QWidget
{
    Q_OBJECT
public:
    explicit KvtToolbox(QWidget* parent = nullptr);
    ~KvtToolbox() override;

    // Checks Select and cancels any pending interactive add.
    void cancelEdit();
    // Registers and selects a node that code created: the selection is
    // emptied, the node enters the node tree, then it alone is selected.
    void addNode(NuvNode* node);

    Ui_KvtToolbox* ui;
    QToolButton* m_pSelect; // ui's btn_select
    NuvTextShapeSetup* m_pTextShapeSetup = nullptr;
    NuvSVGSetup* m_pSVGSetup = nullptr;
    QString m_szParticleKind;

public slots:
    void on_btn_addimage_clicked();
    void on_btn_add3dmodel_clicked();
    void on_btn_importsvg_clicked();
    void on_addNodeFinish();
    void on_btn_select_clicked();
    void on_btn_addtext_clicked();
    void on_btn_addrect_clicked();
    void on_btn_addroundrect_clicked();
    void on_btn_addellipse_clicked();
    void on_btn_addconcavepolygon_clicked();
    void on_btn_addconvexpolygon_clicked();
    void on_btn_addtextshape_clicked();
    void on_btn_addsvgshape_clicked();
    void on_btn_addcustomshape_clicked();
    void on_btn_addmoreshape_clicked();
    void on_btn_addParticle_clicked();
    void on_btn_addarc_clicked();
    void on_btn_addarrow_clicked();
    void on_btn_addcube_clicked();
    void on_btn_addroundcube_clicked();
    void on_btn_addsphere_clicked();
    void on_btn_addcone_clicked();
    void on_btn_addcylinder_clicked();
    void on_btn_addtour_clicked();
    void on_btn_addcustomshape1_clicked();

private:
    void setToolTips();
    void buildGroup();
    void showSelect();
    void cancelPendingAdd();
    // Arms an interactive add of a template with the theme's style for it.
    void armAdd(QAbstractButton* button, const QString& nodeXml, int shapeStyle, int textStyle, bool withShape,
                bool withBevel);
    void armShape(QAbstractButton* button, const QString& shapeType, bool flat);
    // Adds a template to the document at once and registers the new node;
    // false, having said why, when the document would pass a budget with it.
    bool addDirect(const QString& nodeXml, const QString& styleXml);
    QString themeStyle(int shapeStyle, int textStyle, bool withShape, bool withBevel) const;
    // Runs the polygon designer; the shape element of the design, or an
    // empty string when it was cancelled or holds no polygon.
    QString designShape(const QString& shapeType, bool solid, double* width, double* height);
    // Tells the user that a chosen file cannot be used.
    void refuseFile(const QString& text, const QString& file);

    static NuvManipulator* manipulator();
    static NuvPresentation* document();
};
