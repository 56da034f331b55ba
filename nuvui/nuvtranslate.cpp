#include "nuvtranslate.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "ui_nuvtranslate.h"

#include <OgreMath.h>
#include <QApplication>
#include <QFocusEvent>

namespace {

// What a box shows of a value: rounded to its decimals, kept in its range.
// A box still showing that has not been changed by the user, so nothing is
// written for it: a stored 500 shown as 300, a mirrored scale of -1 shown as
// 0, or 12.345 shown as 12.35 stay as they are.
bool showsStored(const QDoubleSpinBox* box, double stored)
{
    const double rounded = QString::number(stored, 'f', box->decimals()).toDouble();
    return box->value() == qBound(box->minimum(), rounded, box->maximum());
}

// Replaces the components whose box the user changed; true if any was.
bool takeChangedComponents(QDoubleSpinBox* const boxes[3], Ogre::Vector3& v)
{
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        if (showsStored(boxes[i], v[i]))
            continue;
        v[i] = float(boxes[i]->value());
        changed = true;
    }
    return changed;
}

NuvPresentation* documentOf(NuvNode* node)
{
    return node && node->m_pSlide ? node->m_pSlide->m_pPresentation : nullptr;
}

} // namespace

NuvTranslate::NuvTranslate(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_NuvTranslate)
{
    ui->setupUi(this);
    connect(ui->edHeight, &QDoubleSpinBox::editingFinished, this, &NuvTranslate::on_edWidth_editingFinished);
    connect(ui->edDepth, &QDoubleSpinBox::editingFinished, this, &NuvTranslate::on_edWidth_editingFinished);
    for (QDoubleSpinBox* box : {ui->ed_RotateY, ui->ed_RotateZ}) {
        connect(box, &QDoubleSpinBox::editingFinished, this, &NuvTranslate::on_ed_RotateX_editingFinished);
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &NuvTranslate::on_ed_RotateX_valueChanged);
    }
    for (QDoubleSpinBox* box : {ui->ed_PosY, ui->ed_PosZ})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &NuvTranslate::on_ed_PosX_valueChanged);
    for (QDoubleSpinBox* box : {ui->ed_ScaleY, ui->ed_ScaleZ})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &NuvTranslate::on_ed_ScaleX_valueChanged);
    for (QDoubleSpinBox* box : {ui->edWidth, ui->edHeight, ui->edDepth, ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ,
                                ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ, ui->ed_ScaleX, ui->ed_ScaleY,
                                ui->ed_ScaleZ})
        box->installEventFilter(this);
}

NuvTranslate::~NuvTranslate()
{
    delete ui;
}

bool NuvTranslate::isEuler() const
{
    return m_pNode && m_pNode->m_pAttribute->attrValue("use_euler", 0) != 0;
}

// The Euler angles "rotate" holds; a "rotate" not in that form gives the
// angles of the node's orientation.
Ogre::Vector3 NuvTranslate::storedEuler() const
{
    float x, y, z;
    convertQuaternion2Euler(m_pNode->getOrientation(), x, y, z);
    return m_pNode->m_pAttribute->attrValue("rotate", Ogre::Vector3(x, y, z));
}

void NuvTranslate::setNode(NuvNode* node)
{
    if (m_pStretchNode && m_pStretchNode != node)
        closeStretch();
    m_pNode = node;
    m_bUpdating = true;
    updateUIMinMax();
    if (node) {
        const NuvAttribute* a = node->m_pAttribute;
        ui->ck_RotateDegree->setChecked(isEuler());
        if (isEuler()) {
            const Ogre::Vector3 r = storedEuler();
            showRotation(r.x, r.y, r.z);
        } else {
            showOrientation();
        }
        ui->edWidth->setValue(a->attrValue("width", 10.0f));
        ui->edHeight->setValue(a->attrValue("height", 10.0f));
        ui->edDepth->setValue(a->attrValue("depth", 1.0f));
        const Ogre::Vector3 pos = node->getPosition(), scale = node->getScale();
        QDoubleSpinBox* const posBoxes[3] = {ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ};
        QDoubleSpinBox* const scaleBoxes[3] = {ui->ed_ScaleX, ui->ed_ScaleY, ui->ed_ScaleZ};
        for (int i = 0; i < 3; ++i) {
            posBoxes[i]->setValue(pos[i]);
            scaleBoxes[i]->setValue(scale[i]);
        }
    }
    m_bUpdating = false;
    // A box that has the focus already (the first box of a window just
    // shown, or the one being typed in when another node was selected)
    // starts a stretch on the node now bound.
    if (node && !m_pStretchNode)
        reopenStretchInFocusedBox();
}

void NuvTranslate::updateUIMinMax()
{
    // Narrowing the range may clamp a shown angle; that is no user edit.
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    const double limit = isEuler() ? 1000 : 360;
    for (QDoubleSpinBox* box : {ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ}) {
        box->setMaximum(limit);
        box->setMinimum(-limit);
    }
    m_bUpdating = updating;
}

void NuvTranslate::showRotation(float x, float y, float z, QDoubleSpinBox* keep)
{
    QDoubleSpinBox* const boxes[3] = {ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ};
    const float angles[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        if (boxes[i] == keep)
            continue;
        boxes[i]->setValue(angles[i]);
        m_rotateShown[i] = boxes[i]->value();
    }
}

// The pitch, yaw and roll of the node's orientation, in degrees.
void NuvTranslate::showOrientation(QDoubleSpinBox* keep)
{
    const Ogre::Quaternion q = m_pNode->getOrientation();
    showRotation(q.getPitch().valueDegrees(), q.getYaw().valueDegrees(), q.getRoll().valueDegrees(), keep);
}

void NuvTranslate::on_ed_PosX_valueChanged(double)
{
    if (!m_bUpdating && m_pNode)
        writeChangedComponents("pos", {ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ}, m_pNode->getPosition());
}

void NuvTranslate::on_ed_ScaleX_valueChanged(double)
{
    if (!m_bUpdating && m_pNode)
        writeChangedComponents("scale", {ui->ed_ScaleX, ui->ed_ScaleY, ui->ed_ScaleZ}, m_pNode->getScale());
}

// Writes the vector attribute with the components whose box the user changed.
void NuvTranslate::writeChangedComponents(const char* key, std::array<QDoubleSpinBox*, 3> boxes,
                                          Ogre::Vector3 value)
{
    if (takeChangedComponents(boxes.data(), value))
        m_pNode->m_pAttribute->setVector3Value(key, value);
}

void NuvTranslate::on_edWidth_editingFinished()
{
    writeSize(keyOfBox(sender()));
}

// Writes the size box the user edited, or every box that differs from the
// node when that is not known. Only the edited one: the others may still
// show a size the node has had changed since (a new font size), and writing
// them back would undo that change.
void NuvTranslate::writeSize(const QString& editedKey)
{
    if (!m_pNode)
        return;
    NuvAttribute* a = m_pNode->m_pAttribute;
    bool changed = false;
    for (const SizeBox& size : sizeBoxes()) {
        if (!editedKey.isEmpty() && editedKey != size.key)
            continue;
        if (showsStored(size.box, a->attrValue(size.key, size.fallback)))
            continue;
        a->setFloatValue(size.key, float(size.box->value()));
        changed = true;
    }
    if (changed)
        m_pNode->applySize();
}

std::array<NuvTranslate::SizeBox, 3> NuvTranslate::sizeBoxes() const
{
    return {SizeBox{"width", ui->edWidth, 10.0f}, SizeBox{"height", ui->edHeight, 10.0f},
            SizeBox{"depth", ui->edDepth, 1.0f}};
}

void NuvTranslate::on_ed_RotateX_editingFinished()
{
    on_edSize_editingFinished(qobject_cast<QDoubleSpinBox*>(sender()));
}

void NuvTranslate::on_ed_RotateX_valueChanged(double)
{
    if (m_bUpdating || !m_pNode)
        return;
    auto* box = qobject_cast<NuvSpinBox*>(sender());
    if (box && box->editFinish())
        on_edSize_editingFinished(box);
}

void NuvTranslate::on_edSize_editingFinished(QDoubleSpinBox* box)
{
    if (!m_pNode)
        return;
    NuvAttribute* a = m_pNode->m_pAttribute;
    if (isEuler()) {
        writeChangedComponents("rotate", {ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ}, storedEuler());
        return;
    }
    const int axis = box == ui->ed_RotateX ? 0 : box == ui->ed_RotateY ? 1 : box == ui->ed_RotateZ ? 2 : -1;
    if (axis < 0)
        return;
    // The turn is the change of the box's value. The angles read back from
    // an orientation are not turns about the node's own axes, so they are
    // not what the next change is measured from while the user types.
    const double turnDegrees = box->value() - m_rotateShown[axis];
    if (turnDegrees == 0)
        return;
    const Ogre::Radian turn = Ogre::Degree(float(turnDegrees));
    if (axis == 0)
        m_pNode->pitch(turn, Ogre::Node::TS_LOCAL);
    else if (axis == 1)
        m_pNode->yaw(turn, Ogre::Node::TS_LOCAL);
    else
        m_pNode->roll(turn, Ogre::Node::TS_LOCAL);
    m_rotateShown[axis] = box->value();
    m_bUpdating = true;
    a->setQuaternionValue("rotate", m_pNode->getOrientation());
    // The box being typed in keeps its text until the user leaves it.
    showOrientation(box->hasFocus() ? box : nullptr);
    m_bUpdating = false;
}

void NuvTranslate::on_edWidthSlide_valueChanging(double)
{
    if (m_bUpdating || !m_pNode)
        return;
    // The sliding box gives its value; the other two stay as the node has them.
    const QString sliding = keyOfBox(sender());
    float size[3];
    const std::array<SizeBox, 3> boxes = sizeBoxes();
    for (int i = 0; i < 3; ++i)
        size[i] = sliding.isEmpty() || boxes[i].key == sliding ? float(boxes[i].box->value())
                                          : m_pNode->m_pAttribute->attrValue(boxes[i].key, boxes[i].fallback);
    m_pNode->beginUpdateSize(size[0], size[1], size[2]);
}

void NuvTranslate::on_edWidthSlide_valueChanged(double)
{
    if (m_bUpdating || !m_pNode)
        return;
    m_pNode->endUpdateSize();
    writeSize(keyOfBox(sender()));
}

// The mode switch keeps the orientation and rewrites "rotate" in the new
// form at once, whether or not the shown angles change.
void NuvTranslate::on_ck_RotateDegree_clicked()
{
    if (!m_pNode)
        return;
    NuvAttribute* a = m_pNode->m_pAttribute;
    const Ogre::Quaternion q = m_pNode->getOrientation();
    const bool euler = ui->ck_RotateDegree->isChecked();
    a->setIntValue("use_euler", euler ? 1 : 0);
    float x, y, z;
    convertQuaternion2Euler(q, x, y, z);
    if (euler)
        a->setVector3Value("rotate", Ogre::Vector3(x, y, z));
    else
        a->setQuaternionValue("rotate", q);
    m_bUpdating = true;
    updateUIMinMax();
    if (euler)
        showRotation(x, y, z);
    else
        showOrientation();
    m_bUpdating = false;
}

void NuvTranslate::resetWith(const QString& key, const std::function<void()>& write)
{
    if (!m_pNode)
        return;
    // A stretch of focus still open in a box is recorded first, as its own step.
    const bool stretchOpen = m_pStretchNode != nullptr;
    closeStretch();
    QMap<QString, QString> keys{{key, QString()}};
    m_pNode->beginHistory(keys);
    write();
    QVector<NuvNode*> nodes{m_pNode};
    if (NuvPresentation* doc = documentOf(m_pNode))
        doc->endHistoryNodes(nodes, keys);
    setNode(m_pNode);
    if (stretchOpen)
        reopenStretchInFocusedBox();
}

void NuvTranslate::on_btn_ResetPos_clicked()
{
    resetWith("pos", [this] { m_pNode->m_pAttribute->setVector3Value("pos", Ogre::Vector3::ZERO); });
}

void NuvTranslate::on_btn_ResetRotate_clicked()
{
    resetWith("rotate", [this] {
        if (isEuler())
            m_pNode->m_pAttribute->setAttrValue("rotate", "0,0,0");
        else
            m_pNode->m_pAttribute->setQuaternionValue("rotate", Ogre::Quaternion::IDENTITY);
    });
}

void NuvTranslate::on_btn_ResetScale_clicked()
{
    resetWith("scale", [this] { m_pNode->m_pAttribute->setVector3Value("scale", Ogre::Vector3::UNIT_SCALE); });
}

QString NuvTranslate::keyOfBox(QObject* box) const
{
    if (box == ui->edWidth)
        return "width";
    if (box == ui->edHeight)
        return "height";
    if (box == ui->edDepth)
        return "depth";
    if (box == ui->ed_PosX || box == ui->ed_PosY || box == ui->ed_PosZ)
        return "pos";
    if (box == ui->ed_RotateX || box == ui->ed_RotateY || box == ui->ed_RotateZ)
        return "rotate";
    if (box == ui->ed_ScaleX || box == ui->ed_ScaleY || box == ui->ed_ScaleZ)
        return "scale";
    return QString();
}

void NuvTranslate::openStretch(QObject* box)
{
    const QString key = keyOfBox(box);
    if (!m_pNode || key.isEmpty())
        return;
    m_pStretchNode = m_pNode;
    m_pStretchBox = box;
    m_stretchKeys = {{key, QString()}};
    m_pNode->beginHistory(m_stretchKeys);
}

// Applies what the box holds and records the stretch on its node.
void NuvTranslate::closeStretch()
{
    if (!m_pStretchNode)
        return;
    NuvNode* node = m_pStretchNode;
    const QString key = m_stretchKeys.firstKey();
    m_pStretchNode = nullptr;
    if (node == m_pNode) {
        if (key == "rotate")
            on_edSize_editingFinished(qobject_cast<QDoubleSpinBox*>(m_pStretchBox));
        else if (key == "width" || key == "height" || key == "depth")
            writeSize(key);
        // Leaving a rotation box shows the angles the orientation now has.
        if (key == "rotate" && !isEuler()) {
            m_bUpdating = true;
            showOrientation();
            m_bUpdating = false;
        }
    }
    QVector<NuvNode*> nodes{node};
    if (NuvPresentation* doc = documentOf(node))
        doc->endHistoryNodes(nodes, m_stretchKeys);
    m_pStretchBox = nullptr;
    m_stretchKeys.clear();
}

void NuvTranslate::reopenStretchInFocusedBox()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused))
        openStretch(focused);
}

bool NuvTranslate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && m_pNode) {
        closeStretch();
        openStretch(watched);
    } else if (event->type() == QEvent::FocusOut && watched == m_pStretchBox) {
        closeStretch();
    }
    return QWidget::eventFilter(watched, event);
}
