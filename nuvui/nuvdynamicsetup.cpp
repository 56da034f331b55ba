/*
 * A dialog that edits a background node holding two texture groups: a sky and a floor for type 0,
 * or two layers of one dynamic material for any other type. setDefine resets both groups, parses
 * the given XML and fills each group's image, reflection and mirror controls, plus the transform
 * and animation strings kept in members. accept writes the node back as XML into m_szDefine, which
 * getDefine returns. group() maps an index to that group's widgets so every per-group step shares
 * one path, and enableGroup ties each group's controls to its check box.
 */
#include "nuvdynamicsetup.h"

#include "nuvpaths.h"
#include "nuvpickedmedia.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvtextureanimation.h"
#include "nuvtexturetransform.h"
#include "nuvxmlutil.h"
#include "ui_nuvdynamicsetup.h"

#include <QDomDocument>

namespace {

const char* const kSkyDefault = "<mat diffuse='0.1,0.1,1.0' light='0' depthwrite='0' "
                                "texture='background/skybox/clouds.jpg' textureanimation='0.15,0.0,0.0,0.0,0.0'/>";
const char* const kFloorDefault = "<mat diffuse='0.1,0.1,1.0' light='0' depthwrite='0' "
                                  "texture='background/skybox/grass_1024.jpg'/>";
const char* const kDynamicDefault = "<mat diffuse='1.0,1.0,1.0' light='0' depthwrite='0' "
                                    "texture='background/dynamic/rotate_blue.png'  texturemirror='1' "
                                    "textureanimation='0.0,0.0,0.05,0.0,0.0'/>";

// %1..%5 are the texture, reflect, mirror, transform and animation values, in the order
// materialValues returns them.
const QString kGroupTemplate = "<mat diffuse='0.1,0.1,1.0' light='0' depthwrite='0' texture='%1' "
                               "texturereflect='%2' texturemirror='%3' texturetransform='%4' textureanimation='%5'/>";
// %1..%5 fill the unsuffixed attributes from group 1, and %6..%10 fill the attributes ending in 1
// from group 2.
const QString kDynamicTemplate = "<mat diffuse='0.1,0.1,1.0' light='0' depthwrite='0' texture='%1' "
                                 "texturereflect='%2' texturemirror='%3' texturetransform='%4' textureanimation='%5'"
                                 + QString(38, ' ')
                                 + "texture1='%6' texturereflect1='%7' texturemirror1='%8' texturetransform1='%9' "
                                   "textureanimation1='%10'/>";

const char* const kClose = "close";

// Fills "%1" ... "%10" in one pass, so a value that itself holds a "%"
// followed by digits is never filled in again.
QString fillMarkers(const QString& text, const QStringList& values)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            int digits = 1;
            // A two-digit marker is taken only when it names an existing value; for example, with
            // 10 values "%10" gives the tenth value, but "%12" gives the first value followed by
            // "2".
            if (i + 2 < text.size() && text[i + 2].isDigit() && text.midRef(i + 1, 2).toInt() <= values.size())
                digits = 2;
            const int marker = text.midRef(i + 1, digits).toInt();
            // A marker that is out of range, such as "%0", is copied as literal text.
            if (marker >= 1 && marker <= values.size()) {
                out += values[marker - 1];
                i += digits;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

NuvDynamicSetup::NuvDynamicSetup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_NuvDynamicSetup)
{
    ui->setupUi(this);
}

NuvDynamicSetup::~NuvDynamicSetup()
{
    delete ui;
}

NuvDynamicSetup::Group NuvDynamicSetup::group(int index)
{
    // Index 1 selects the first group and any other index selects the second; the controls list is
    // what enableGroup switches along with the group's check box.
    if (index == 1)
        return {ui->groupTexture1, ui->ed_texture1image, ui->ck_texture1reflection, ui->ck_texture1mirror,
                {ui->ed_texture1image, ui->btn_seltexture1image, ui->ck_texture1reflection, ui->ck_texture1mirror,
                 ui->btn_texture1transform, ui->btn_texture1animation},
                &m_szTransform1, &m_szAnimation1};
    return {ui->groupTexture2, ui->ed_texture2image, ui->ck_texture2reflection, ui->ck_texture2mirror,
            {ui->ed_texture2image, ui->btn_seltexture2image, ui->ck_texture2reflection, ui->ck_texture2mirror,
             ui->btn_texture2transform, ui->btn_texture2animation},
            &m_szTransform2, &m_szAnimation2};
}

void NuvDynamicSetup::setDefine(int type, const QString& define)
{
    // Both groups start checked and empty, so a define that fails to parse leaves two empty,
    // enabled groups.
    for (int index : {1, 2}) {
        const Group g = group(index);
        g.box->setChecked(true);
        g.image->clear();
        g.reflection->setChecked(false);
        g.mirror->setChecked(false);
        g.transform->clear();
        g.animation->clear();
    }
    m_nType = type;
    const bool sky = type == 0;
    setWindowTitle(sky ? "Skybox Background Setup" : "Dynamic Background Setup");
    ui->groupTexture1->setTitle(sky ? "Sky" : "Texture1");
    ui->groupTexture2->setTitle(sky ? "Floor" : "Texture2");

    QDomDocument doc;
    if (parseXml(define, doc)) {
        const QDomElement root = doc.documentElement();
        if (!sky) {
            QMap<QString, QString> material;
            getXmlAttribute(GetXmlNodeValue(root, "dynamicmaterial", kDynamicDefault), material);
            // Group 1 reads the plain attributes and group 2 reads those ending in 1, matching the
            // markers that accept writes.
            fillGroup(1, material, "");
            fillGroup(2, material, "1");
            // In dynamic mode a group is checked only when it received an image; in sky mode a
            // group stays checked unless its material is "close".
            ui->groupTexture1->setChecked(!ui->ed_texture1image->text().isEmpty());
            ui->groupTexture2->setChecked(!ui->ed_texture2image->text().isEmpty());
        } else {
            fillSkyboxGroup(1, GetXmlNodeValue(root, "skymaterial", kSkyDefault));
            fillSkyboxGroup(2, GetXmlNodeValue(root, "floormaterial", kFloorDefault));
        }
    }
    // This runs last so the controls follow the check states that were just set.
    enableGroup(1);
    enableGroup(2);
}

void NuvDynamicSetup::fillGroup(int index, const QMap<QString, QString>& material, const QString& suffix)
{
    const Group g = group(index);
    g.image->setText(material.value("texture" + suffix));
    // Any value that Str2Int turns into a non-zero number checks the box.
    g.reflection->setChecked(Str2Int(material.value("texturereflect" + suffix)) != 0);
    g.mirror->setChecked(Str2Int(material.value("texturemirror" + suffix)) != 0);
    *g.transform = material.value("texturetransform" + suffix);
    *g.animation = material.value("textureanimation" + suffix);
}

void NuvDynamicSetup::fillSkyboxGroup(int index, const QString& material)
{
    // "close": no sky or no floor; the group stays empty and off.
    if (material == kClose) {
        group(index).box->setChecked(false);
        return;
    }
    QMap<QString, QString> attributes;
    getXmlAttribute(material, attributes);
    fillGroup(index, attributes, "");
}

void NuvDynamicSetup::enableGroup(int index)
{
    const Group g = group(index);
    for (QWidget* control : g.controls)
        control->setEnabled(g.box->isChecked());
}

QString NuvDynamicSetup::getDefine() const
{
    return m_szDefine;
}

QStringList NuvDynamicSetup::materialValues(int index, const QString& image)
{
    // Everything read from a document is escaped again, so an apostrophe or
    // a "<" cannot end the attribute early.
    const Group g = group(index);
    // The order of the five values must match markers %1..%5 of both templates.
    return {escape(image), g.reflection->isChecked() ? "1" : "0", g.mirror->isChecked() ? "1" : "0",
            escape(*g.transform), escape(*g.animation)};
}

void NuvDynamicSetup::accept()
{
    // At least one group must be checked, and at least one checked group must have an image;
    // otherwise the dialog stays open.
    if (!ui->groupTexture1->isChecked() && !ui->groupTexture2->isChecked()) {
        nuvInformation(this, QString(), tr("Please use one group!"));
        return;
    }
    // An unchecked group counts as having no image, whatever its edit box holds.
    const QString image1 = ui->groupTexture1->isChecked() ? ui->ed_texture1image->text() : QString();
    const QString image2 = ui->groupTexture2->isChecked() ? ui->ed_texture2image->text() : QString();
    if (image1.isEmpty() && image2.isEmpty()) {
        nuvInformation(this, QString(), tr("Please select one image!"));
        return;
    }

    QDomDocument doc;
    QDomElement node = doc.createElement("node");
    doc.appendChild(node);
    SetXmlNodeValue(node, "type", "backgroundnode");
    if (m_nType != 0) {
        SetXmlNodeValue(node, "backgroundtype", "dynamic");
        // In dynamic mode both groups are written even when one image is empty, which leaves that
        // texture attribute empty.
        SetXmlNodeValue(node, "dynamicmaterial",
                        fillMarkers(kDynamicTemplate, materialValues(1, image1) + materialValues(2, image2)));
    } else {
        SetXmlNodeValue(node, "backgroundtype", "sky");
        // In sky mode an empty group is written as "close", which setDefine reads back as an
        // unchecked group.
        SetXmlNodeValue(node, "skymaterial",
                        image1.isEmpty() ? kClose : fillMarkers(kGroupTemplate, materialValues(1, image1)));
        SetXmlNodeValue(node, "floormaterial",
                        image2.isEmpty() ? kClose : fillMarkers(kGroupTemplate, materialValues(2, image2)));
    }
    // An indent of -1 adds no whitespace to the XML; only this method sets m_szDefine, so
    // getDefine holds the last accepted result.
    m_szDefine = doc.toString(-1).trimmed();
    QDialog::accept();
}

void NuvDynamicSetup::on_groupTexture1_clicked()
{
    enableGroup(1);
}

void NuvDynamicSetup::on_groupTexture2_clicked()
{
    enableGroup(2);
}

void NuvDynamicSetup::selectImage(int index)
{
    const QString folder =
        file2LocalPath("", m_nType == 0 ? "/media/background/skybox" : "/media/background/dynamic");
    QString file = nuvGetOpenFileName(this, tr("Background Image Selector"), folder,
                                      tr("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)"));
    // The starting folder depends on the type; cancelling the file dialog, or picking a file that
    // NuvPickedMedia::picture rejects, leaves the image unchanged.
    if (file.isEmpty() || !NuvPickedMedia::picture(file, this))
        return;
    // The path is passed through local2RelativePath before it is shown.
    local2RelativePath(file);
    group(index).image->setText(file);
}

void NuvDynamicSetup::on_btn_seltexture1image_clicked()
{
    selectImage(1);
}

void NuvDynamicSetup::on_btn_seltexture2image_clicked()
{
    selectImage(2);
}

template <class Editor>
void NuvDynamicSetup::editDefine(QString& define)
{
    // The editor starts from the current string, and its result replaces that string only when the
    // editor is accepted, so Cancel keeps the old value.
    Editor editor(this, define, false);
    if (nuvExec(&editor) == QDialog::Accepted)
        define = editor.m_szDefine;
}

void NuvDynamicSetup::on_btn_texture1transform_clicked()
{
    // Each group's transform and animation strings live in separate members, and materialValues
    // escapes them when accept writes the node.
    editDefine<NuvTextureTransform>(m_szTransform1);
}

void NuvDynamicSetup::on_btn_texture2transform_clicked()
{
    editDefine<NuvTextureTransform>(m_szTransform2);
}

void NuvDynamicSetup::on_btn_texture1animation_clicked()
{
    editDefine<NuvTextureAnimation>(m_szAnimation1);
}

void NuvDynamicSetup::on_btn_texture2animation_clicked()
{
    editDefine<NuvTextureAnimation>(m_szAnimation2);
}
