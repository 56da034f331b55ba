#pragma once
#include "nuvui_global.h"

#include <QIcon>
#include <QPoint>
#include <QWidget>

class NuvAttribute;
class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPainterPath;
class Ui_NuvShapeLib;

// A tabbed panel of ready-made objects to drag into a scene: the fixed kinds
// of object followed by the user's stored flat shapes ("Basic"), the user's
// freehand shapes ("Custom"), the SVG library and the symbol glyphs. Each
// entry carries its definition, one XML element, in Qt::UserRole; the lists'
// standard drag data carries it out. A right click on the first two pages
// offers Add, Edit and Delete; the stored shapes live one definition a line
// in "basicshapes.txt" and "customshapes.txt" of the media tree's shapes
// folder, rewritten from the list after every change.
class NUVUI_EXPORT NuvShapeLib : public QWidget
{
    Q_OBJECT
public:
    explicit NuvShapeLib(QWidget* parent = nullptr);
    ~NuvShapeLib() override;

    void loadBasicShape();
    void loadCustomShape();
    // Rewrite a page's list file from its entries; false, after telling the
    // user, when the file could not be written.
    bool saveBasicShape();
    bool saveCustomShape();

    // The icon picture of an outline whose box has y up: scaled by the whole
    // factor that brings its larger side nearest to iconSize - 10 without
    // exceeding it (an outline under one unit counts as one unit), its
    // top-left corner at (5, 5), light grey edged in dark grey. Blank for an
    // empty outline.
    static QPixmap shapePicture(const QPainterPath& outline, int iconSize);

public slots:
    void deleteShape();
    void editShape();
    void deleteCustomShape();
    void editCustomShape();
    void loadObjectLibrary();
    // The icon of a stored shape. The set is changed: it gets the icon's
    // width and height (and "shapetype" "custom" for a freehand shape).
    QIcon getShapeIcon(NuvAttribute* attributes, bool isCustom = false);

public:
    // Fills and pops up the context menu of the list that sent the signal.
    // Connected in the constructor: as a slot its name would look like one
    // to connect to an object named "show".
    void on_show_context(QPoint pos);

private:
    void prepareList(QListWidget* list);
    void loadStoredShapes(QListWidget* list, const QString& fileName, bool isCustom);
    bool saveStoredShapes(QListWidget* list, const QString& fileName, const QString& onlyPrefix);
    // The entry an Add/Edit slot works on: the current one for "Edit Shape",
    // none (a new entry is wanted) otherwise.
    QListWidgetItem* entryToEdit(QListWidget* list) const;
    void storeDefinition(QListWidget* list, QListWidgetItem* entry, const QString& definition,
                         NuvAttribute& attributes, bool isCustom);

    Ui_NuvShapeLib* ui;
    QMenu* m_pMenu = nullptr;
    QAction* m_pEditAction = nullptr;
    int m_nIconSize;
};
