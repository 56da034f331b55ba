/*
 * Builds one checkable button per shape type in an exclusive group, placed either at fixed cells
 * of a popup window or in a five-column grid inside a group box. Buttons are appended to m_buttons
 * in the same order as m_shapeKeys and szShapeTypeName, so a button's index gives both its key and
 * its icon name. A click maps the button back to its key, runs the text or SVG chooser for the
 * types that need one, and emits shapeChange.
 */
#include "nuvshapepicker.h"

#include "nuvprompt.h"
#include "nuvsvgsetup.h"
#include "nuvtextshapesetup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Names keep their spaces ("round rect"), so they serve only for icon paths and differ from the
// keys sent out.
QString szShapeTypeName[] = {"rect", "round rect", "ellipse", "arc", "concave polygon", "convex polygon", "arrow",
                             "cube", "roundcube", "sphere", "cylinder", "cone", "tour", "textshape", "svg"};
// The button loop reads both szShapeTypeName and m_shapeKeys at every index below this count, so
// it matches their 15 entries.
int nShapeCnt = 15;

namespace {

// Same order as szShapeTypeName: button i reports key i.
const QStringList kShapeKeys = {"rect", "roundrect", "ellipse", "arc", "concavepolygon", "convexpolygon", "arrow",
                                "cube", "roundcube", "sphere", "cylinder", "cone", "tour", "textshape", "svg"};

} // namespace

NuvShapePicker::NuvShapePicker(QWidget* parent, bool popup)
    : QWidget(parent)
    , m_shapeKeys(kShapeKeys)
    , m_pButtonGroup(nullptr)
{
    if (popup)
        setWindowFlags(Qt::Popup);
    setGeometry(0, 0, 120, 210);
    const int width = contentsRect().width();

    QGridLayout* grid = nullptr;
    if (popup) {
        auto* title = new QLabel(tr("Shape Types"), this);
        title->setGeometry(3, 0, width - 6, 20);
    } else {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        auto* group = new QGroupBox(tr("Shape Types"), this);
        layout->addWidget(group);
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(0, 2, 0, 0);
        grid = new QGridLayout;
        grid->setContentsMargins(2, 1, 2, 0);
        grid->setHorizontalSpacing(20);
        grid->setVerticalSpacing(20);
        column->addLayout(grid);
    }

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    // Popup cells: three columns with a 3-pixel gap, rows touching.
    const int pitch = (width - 3) / 3;
    for (int i = 0; i < nShapeCnt; ++i) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        m_pButtonGroup->addButton(button);
        if (popup) {
            // With a contents width of 120, pitch is 39: button 4 sits at (42, 61) and is 36 by 36
            // pixels.
            button->setGeometry(3 + (i % 3) * pitch, 25 + (i / 3) * (pitch - 3), pitch - 3, pitch - 3);
            button->setIconSize(QSize(24, 24));
        } else {
            grid->addWidget(button, i / 5, i % 5);
            button->setIconSize(QSize(20, 20));
        }
        button->setIcon(QIcon(":/res/" + szShapeTypeName[i] + ".ico"));
        connect(button, &QToolButton::clicked, this, &NuvShapePicker::on_btn_shape_click);
        m_buttons.append(button);
    }
}

NuvShapePicker::~NuvShapePicker() = default;

void NuvShapePicker::setCurSel(QString type)
{
    const int index = m_shapeKeys.indexOf(type);
    // An unknown key gives -1, which qMax turns into 0, the "rect" button; setChecked fires no
    // clicked signal.
    m_buttons[qMax(0, index)]->setChecked(true);
}

void NuvShapePicker::on_btn_shape_click()
{
    // A sender that is not one of the buttons gives -1 and is ignored.
    const int index = m_buttons.indexOf(qobject_cast<QToolButton*>(sender()));
    if (index < 0)
        return;
    const QString key = m_shapeKeys[index];
    QString ext1, ext2;
    // Each chooser is gone before the signal, so its settings are stored
    // by the time the receiver runs.
    if (key == "textshape") {
        NuvTextShapeSetup chooser(this, false);
        // A cancelled chooser ends the click without any signal.
        if (!nuvExec(&chooser))
            return;
        ext1 = chooser.getFont();
        ext2 = chooser.getString();
    } else if (key == "svg") {
        NuvSVGSetup chooser(this, false);
        if (!nuvExec(&chooser))
            return;
        // OK with no drawing chosen reports an empty file: the shape
        // becomes an SVG shape that draws nothing until one is chosen.
        ext1 = chooser.getFile();
    }
    emit shapeChange(key, ext1, ext2);
}
