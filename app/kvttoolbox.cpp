/*
 * Turns the toolbox buttons into new nodes in two ways. Shape and text buttons arm an add: armAdd
 * hands the manipulator a node template and a theme style and checks the button. The node is made
 * later in the view, and the manipulator's addNodeFinish then brings the box back to Select.
 * Image, SVG import, 3D model, designed shapes and particles are added at once: a dialog or file
 * chooser supplies the data, the node XML is built here, and addDirect asks the document for the
 * node. addNode then registers it with the animator or tool bar tree and with the manipulator. An
 * exclusive button group keeps one button checked, and the document, manipulator and theme are
 * looked up through g_pMain at each use.
 */
#include "kvttoolbox.h"
#include "ui_kvttoolbox.h"

#include "hoxanimator.h"
#include "kvttoolbar.h"
#include "tovramain.h"

#include "nuvcloserequest.h"
#include "nuvmanipulator.h"
#include "nuvmediasize.h"
#include "nuvmodel.h"
#include "nuvmodelprogress.h"
#include "nuvmodelsetup.h"
#include "nuvpaths.h"
#include "nuvpickedmedia.h"
#include "nuvpolygondesign.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvsvgdocument.h"
#include "nuvsvgsetup.h"
#include "nuvtextshapesetup.h"
#include "nuvtheme.h"
#include "nuvuiutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

// The text element every shape template carries.
const char* const kShapeText =
    "textelement=\"&lt;element fontsize='60' bevelheight='0.3' bevelround='1' type='1'/&gt;\"";

// Templates hold elements nested as attribute text: a value inside such an
// element is escaped once for the element and once more for the node.
QString nested(const QString& value)
{
    // escape runs twice, the inner pass for the element and the outer pass for the node attribute
    // that holds it. This matches the &lt; and &gt; already written in the templates.
    return escape(escape(value));
}

// Suffixes of the files the image import adds as videos.
bool isVideoSuffix(const QString& suffix)
{
    // The suffix is lowercased before the test, so MP4 matches. gif is not listed, because an
    // animated GIF is picked out from what the picture read reports.
    static const QStringList videos = {"wmv", "avi", "mpg", "mp4", "mov", "mkv", "webm"};
    return videos.contains(suffix.toLower());
}

} // namespace

KvtToolbox::KvtToolbox(QWidget* parent) : QWidget(parent), ui(new Ui_KvtToolbox)
{
    // setupUi comes first, since the tool tips, the group and the hidden particle button use its
    // widgets.
    ui->setupUi(this);
    m_pSelect = ui->btn_select;
    setToolTips();
    // The finish signal is wired only when a view with a manipulator exists at construction.
    if (NuvManipulator* m = manipulator())
        connect(m, &NuvManipulator::addNodeFinish, this, &KvtToolbox::on_addNodeFinish);
    buildGroup();
    // The particle button stays hidden; the comment on on_btn_addParticle_clicked says only a menu
    // action adds a particle.
    ui->btn_addParticle->hide();
}

KvtToolbox::~KvtToolbox()
{
    delete ui;
}

void KvtToolbox::setToolTips()
{
    // Each row pairs a button with a title and text for plain2HtmlToolTip. tr runs at each call,
    // so the tips follow the language current at that time.
    const struct
    {
        QToolButton* button;
        QString title, text;
    } tips[] = {
        {ui->btn_select, tr("Select"), tr("Select node mode")},
        {ui->btn_addtext, tr("Add Text"), tr("Add text node")},
        {ui->btn_addrect, tr("Add Rect"), tr("Add rectangle node")},
        {ui->btn_addroundrect, tr("Add RoundRect"), tr("Add round rectangle node")},
        {ui->btn_addellipse, tr("Add Ellipse"), tr("Add ellipse node")},
        {ui->btn_addconcavepolygon, tr("Add Concave Polygon"), tr("Add concave polygon node")},
        {ui->btn_addconvexpolygon, tr("Add Convex Polygon"), tr("Add convex polygon node")},
        {ui->btn_addtextshape, tr("Add Text Shape"), tr("Add text shape node")},
        {ui->btn_addsvgshape, tr("Add SVG Shape"), tr("Add svg shape node")},
        {ui->btn_addcustomshape, tr("Add Freehand Shape"), tr("Add freehand shape node")},
        {ui->btn_importsvg, tr("Import Svg"), tr("Import svg node")},
        {ui->btn_addimage, tr("Import Image"), tr("Import image node")},
        {ui->btn_add3dmodel, tr("Import 3D Model"), tr("Import 3d model node")},
        {ui->btn_addarc, tr("Add Arc"), tr("Add arc node")},
        {ui->btn_addarrow, tr("Add Arrow"), tr("Add arrow node")},
        {ui->btn_addcube, tr("Add Cube"), tr("Add cube node")},
        {ui->btn_addroundcube, tr("Add Roundcube"), tr("Add round cube node")},
        {ui->btn_addsphere, tr("Add Sphere"), tr("Add sphere node")},
        {ui->btn_addcone, tr("Add Cone"), tr("Add cone node")},
        {ui->btn_addcylinder, tr("Add Cylinder"), tr("Add cylinder node")},
        {ui->btn_addtour, tr("Add Ring"), tr("Add ring node")},
        {ui->btn_addParticle, tr("Add Particle"), tr("Add particle node")},
        {ui->btn_addcustomshape1, tr("Add Solid"), tr("Add revolving solid node")},
    };
    // Every row sets one tip; a button left out of the table keeps the tip from its form.
    for (const auto& tip : tips)
        tip.button->setToolTip(plain2HtmlToolTip(tip.title, tip.text));
}

// One button of the group is always checked: Select, or the kind being added.
void KvtToolbox::buildGroup()
{
    // In an exclusive group, checking any member unchecks the one before, which is how showSelect
    // clears an armed add button. btn_addParticle is not a member.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton* b :
         {ui->btn_select, ui->btn_addtext, ui->btn_addrect, ui->btn_addroundrect, ui->btn_addellipse,
          ui->btn_addconcavepolygon, ui->btn_addconvexpolygon, ui->btn_addtextshape, ui->btn_addsvgshape,
          ui->btn_addcustomshape, ui->btn_importsvg, ui->btn_addarc, ui->btn_addarrow, ui->btn_addcube,
          ui->btn_addroundcube, ui->btn_addsphere, ui->btn_addcone, ui->btn_addcylinder, ui->btn_addtour,
          ui->btn_addimage, ui->btn_add3dmodel, ui->btn_addcustomshape1})
        group->addButton(b);
}

NuvManipulator* KvtToolbox::manipulator()
{
    return g_pMain && g_pMain->m_pOgreWidget ? g_pMain->m_pOgreWidget->m_pManipulator : nullptr;
}

NuvPresentation* KvtToolbox::document()
{
    return g_pMain ? g_pMain->m_pPresentation : nullptr;
}

QString KvtToolbox::themeStyle(int shapeStyle, int textStyle, bool withShape, bool withBevel) const
{
    // Without a main window, view or theme, the style is empty.
    NuvTheme* theme = g_pMain && g_pMain->m_pOgreWidget ? g_pMain->m_pOgreWidget->m_pTheme : nullptr;
    return theme ? theme->getStyle(shapeStyle, textStyle, withShape, withBevel) : QString();
}

// The box goes back to Select first, then the manipulator's add mode is cleared.
void KvtToolbox::cancelEdit()
{
    showSelect();
    cancelPendingAdd();
}

// Only Select itself and Escape end a pending add; a cancelled chooser or a
// direct add that leaves it armed shows Select and the drag still adds it.
void KvtToolbox::showSelect()
{
    ui->btn_select->setChecked(true);
}

void KvtToolbox::cancelPendingAdd()
{
    // Empty node and style strings end the manipulator's add mode, so a drag no longer adds the
    // armed kind.
    if (NuvManipulator* m = manipulator())
        m->setAddNodeMode(QString(), QString());
}

void KvtToolbox::addNode(NuvNode* node)
{
    NuvManipulator* m = manipulator();
    // A refused (null) node or a missing view adds nothing. g_pMain is known to exist here, since
    // the manipulator came from it.
    if (!node || !m)
        return;
    // clearNode(true) runs before the new node is handed on. The animator gets it if there is one,
    // else the tool bar's tree, and the manipulator gets it last with addNode(node, true).
    m->clearNode(true);
    if (g_pMain->m_pAnimator)
        g_pMain->m_pAnimator->addNode(node);
    else if (g_pMain->m_pToolbar)
        g_pMain->m_pToolbar->addNode(node);
    m->addNode(node, true);
}

bool KvtToolbox::addDirect(const QString& nodeXml, const QString& styleXml)
{
    NuvPresentation* doc = document();
    // A node the document refuses it tells of itself.
    NuvNode* node = doc ? doc->addNode(nodeXml, styleXml) : nullptr;
    addNode(node);
    // The result tells callers whether a node was made, so follow-up warnings such as missing
    // textures come only after a real add.
    return node != nullptr;
}

void KvtToolbox::refuseFile(const QString& text, const QString& file)
{
    // %1 in text becomes the file path in native separators, so on Windows the path shows with
    // backslashes.
    nuvWarning(this, QString(), text.arg(QDir::toNativeSeparators(file)));
}

// ---------------------------------------------------------------- interactive adds

void KvtToolbox::armAdd(QAbstractButton* button, const QString& nodeXml, int shapeStyle, int textStyle,
                        bool withShape, bool withBevel)
{
    // Nothing is armed without both a document and a manipulator. The style string is taken from
    // the theme at arming time.
    NuvManipulator* m = manipulator();
    if (!document() || !m)
        return;
    m->setAddNodeMode(nodeXml, themeStyle(shapeStyle, textStyle, withShape, withBevel));
    // Checking the button through the exclusive group unchecks Select while the add is pending.
    button->setChecked(true);
}

// Flat shapes carry a bevel of their own; solids take the theme's bevel only
// when it suits them (the cube does).
void KvtToolbox::armShape(QAbstractButton* button, const QString& shapeType, bool flat)
{
    // Example: rect gets bevelheight='0.5' in its element and withBevel true. cube gets no bevel
    // attribute but withBevel true. sphere gets neither.
    const QString bevel = flat ? QStringLiteral(" bevelheight='0.5'") : QString();
    // %1 is the node name, %2 the shape type and %3 the bevel text. The element is written with
    // &lt; and &gt; as the shapeelement attribute's text and is followed by the shared text
    // element.
    const QString node = QStringLiteral("<node name='%1' type='basenode' shapeelement=\"&lt;element shapetype='%2'%3/&gt;\" ") +
                         kShapeText + "/>";
    const bool withBevel = flat || shapeType == QLatin1String("cube");
    // Only the name passes through escape; shapeType and bevel come from this file's own literals.
    armAdd(button, node.arg(escape(tr("Shape")), shapeType, bevel), 8, 3, true, withBevel);
}

void KvtToolbox::on_addNodeFinish()
{
    // Runs when the manipulator reports a finished add. Select is shown and add mode cleared
    // before setAddNodeFinish is sent back.
    cancelEdit();
    if (NuvManipulator* m = manipulator())
        m->setAddNodeFinish();
}

void KvtToolbox::on_btn_select_clicked()
{
    cancelEdit();
}

void KvtToolbox::on_btn_addtext_clicked()
{
    // The text node gets a fixed 60 by 15 box and a text element of its own, not kShapeText.
    const QString node = QStringLiteral(
        "<node name='%1' type='basenode' subtype='text' width='60' height='15' textelement=\"&lt;element text='%2' "
        "fontsize='200' depth='6' bevelheight='0.3' bevelround='1' charalign='1' textalign='1' type='1'/&gt;\"/>");
    // The shown text lies two levels deep, so it is nested. withShape is false here, unlike on the
    // shape buttons.
    armAdd(ui->btn_addtext, node.arg(escape(tr("Text")), nested(tr("TEXT"))), 8, 3, false, true);
}

void KvtToolbox::on_btn_addrect_clicked() { armShape(ui->btn_addrect, "rect", true); }
void KvtToolbox::on_btn_addroundrect_clicked() { armShape(ui->btn_addroundrect, "roundrect", true); }
void KvtToolbox::on_btn_addellipse_clicked() { armShape(ui->btn_addellipse, "ellipse", true); }
void KvtToolbox::on_btn_addconcavepolygon_clicked() { armShape(ui->btn_addconcavepolygon, "concavepolygon", true); }
void KvtToolbox::on_btn_addconvexpolygon_clicked() { armShape(ui->btn_addconvexpolygon, "convexpolygon", true); }
void KvtToolbox::on_btn_addarc_clicked() { armShape(ui->btn_addarc, "arc", true); }
void KvtToolbox::on_btn_addarrow_clicked() { armShape(ui->btn_addarrow, "arrow", true); }
void KvtToolbox::on_btn_addcube_clicked() { armShape(ui->btn_addcube, "cube", false); }
void KvtToolbox::on_btn_addroundcube_clicked() { armShape(ui->btn_addroundcube, "roundcube", false); }
void KvtToolbox::on_btn_addsphere_clicked() { armShape(ui->btn_addsphere, "sphere", false); }
void KvtToolbox::on_btn_addcone_clicked() { armShape(ui->btn_addcone, "cone", false); }
void KvtToolbox::on_btn_addcylinder_clicked() { armShape(ui->btn_addcylinder, "cylinder", false); }
void KvtToolbox::on_btn_addtour_clicked() { armShape(ui->btn_addtour, "tour", false); }

// A glyph of a symbol font as a flat shape.
void KvtToolbox::on_btn_addtextshape_clicked()
{
    if (!document())
        return;
    // The setup dialog is made on the first click and reused on later ones.
    if (!m_pTextShapeSetup)
        m_pTextShapeSetup = new NuvTextShapeSetup(this, true);
    // A cancelled dialog shows Select but leaves any earlier pending add armed.
    if (nuvExec(m_pTextShapeSetup) == 0) {
        showSelect();
        return;
    }
    // Font and text are escaped into the element, and the whole element is escaped again for the
    // single-quoted shapeelement attribute. The values therefore end up escaped twice, as nested()
    // would do.
    const QString element = QStringLiteral("<element shapetype='textshape' font='%1' text='%2'/>")
                                .arg(escape(m_pTextShapeSetup->getFont()), escape(m_pTextShapeSetup->getString()));
    const QString node = QStringLiteral("<node  name='%1' type='basenode' shapeelement='%2' ") + kShapeText + "/>";
    armAdd(ui->btn_addtextshape, node.arg(escape(tr("Text Shape")), escape(element)), 8, 3, true, true);
}

// An outline from the media library's SVG drawings.
void KvtToolbox::on_btn_addsvgshape_clicked()
{
    // Unlike the text shape button, a missing document here also brings back Select.
    if (!document()) {
        showSelect();
        return;
    }
    if (!m_pSVGSetup)
        m_pSVGSetup = new NuvSVGSetup(this, true);
    if (nuvExec(m_pSVGSetup) == 0) {
        showSelect();
        return;
    }
    const QString node = QStringLiteral("<node name='%1' type='basenode' shapeelement=\"&lt;element shapetype='svg' "
                                        "svgfile='%2'  bevelheight='0.5'/&gt;\" ") +
                         kShapeText + "/>";
    // The chosen file lies two levels deep, so it is nested.
    armAdd(ui->btn_addsvgshape, node.arg(escape(tr("SVG Shape")), nested(m_pSVGSetup->getFile())), 8, 3, true,
           true);
}

void KvtToolbox::on_btn_addmoreshape_clicked() {}

// ---------------------------------------------------------------- direct adds

// An image; an animated GIF or a video file becomes a video node.
void KvtToolbox::on_btn_addimage_clicked()
{
    if (!document()) {
        showSelect();
        return;
    }
    // Any armed add is cleared first, so a drag after this dialog adds nothing of the earlier
    // kind.
    cancelPendingAdd();
    // Key 2 is used both to read and to store the folder, so the chooser opens where the last
    // image came from.
    QString file = nuvGetOpenFileName(this, tr("Image Selector"), getLastOpenPath(2, ""),
                                      tr("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)") + ";;" +
                                          tr("Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)"));
    if (file.isEmpty()) {
        showSelect();
        return;
    }
    setLastOpenPath(2, file);
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Example: clip.MOV gives mov and a video. photo.gif gives gif, which becomes a video only
    // when the read reports that it moves.
    const bool video = isVideoSuffix(suffix);
    // Read from where the file is, before its path takes the stored form.
    NuvPickedMedia::Facts facts;
    // The reader fills facts, such as size and whether the file moves, from the file at its chosen
    // path. A file it cannot read returns the box to Select and adds nothing.
    const bool readable = video ? NuvPickedMedia::video(file, this, &facts) : NuvPickedMedia::picture(file, this, &facts);
    // document() is looked up again after the read, since it is used below.
    if (!readable || !document()) {
        showSelect();
        return;
    }
    // local2RelativePath rewrites file in place; from here on the stored form goes into the node.
    local2RelativePath(file);
    QString node;
    if (video || (suffix == QLatin1String("gif") && facts.moving)) {
        bool alpha = false;
        // Only real videos ask about alpha, defaulting to No; an animated GIF is written with
        // videoalpha='0'.
        if (video)
            alpha = nuvQuestion(this, QString(), tr("Is video has alpha?"), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
        node = QStringLiteral("<node name='%1' type='videonode' video='%2' videoauto='1' videoloop='1' "
                              "videoalpha='%3' mute='1' hideprog='1' depth='0.0'/>")
                   .arg(escape(tr("Video")), escape(file), alpha ? "1" : "0");
    } else {
        node = QStringLiteral("<node name='%1' type='imagenode' image='%2' depth='0.0'/>")
                   .arg(escape(tr("Image")), escape(file));
    }
    // Sized by what was read: the window's thread reads no file again.
    addDirect(withPixelSize(node, facts.size, document()->getRenderSize()), QString());
    showSelect();
}

// An SVG drawing at the size it is drawn, as a shape.
void KvtToolbox::on_btn_importsvg_clicked()
{
    // Select is shown before anything else, so every way out below leaves the box on Select.
    showSelect();
    if (!document())
        return;
    // Key 7 keeps its own last folder for SVG files.
    QString file = nuvGetOpenFileName(this, tr("File select"), getLastOpenPath(7, ""), tr("SVG Files (*.svg)"));
    if (file.isEmpty())
        return;
    setLastOpenPath(7, file);
    // shown keeps the chosen path for messages, since file takes the stored form next.
    const QString shown = file;
    local2RelativePath(file);
    QString why;
    // An empty bound means the drawing could not be used. When why is filled, it is added under
    // the import text; otherwise the read text is shown.
    const QSizeF bound = getSVGBound(file, &why);
    if (bound.isEmpty()) {
        refuseFile(why.isEmpty() ? tr("The SVG file %1 could not be read.")
                                 : tr("The SVG file %1 could not be imported.") + "\n" + why,
                   shown);
        return;
    }
    // The drawn size is scaled by the view's rate, then fitted to the render size.
    const double rate = g_pMain->m_pOgreWidget->Get3DRate(true, -1);
    const QSizeF size = fittedImportSize(bound * rate, document()->getRenderSize());
    // The size is rounded half up: 12.5 gives floor(13.0) = 13, and 12.49 gives 12.
    const qint64 width = qint64(std::floor(size.width() + 0.5));
    const qint64 height = qint64(std::floor(size.height() + 0.5));
    const QString node = QStringLiteral("<node name='%1' width='%2' height='%3' type='basenode' shapeelement=\"&lt;"
                                        "element shapetype='svg' svgfile='%4'  bevelheight='0.5'/&gt;\" ") +
                         kShapeText + "/>";
    // All at once: a "%" in the file's name is not read as a place holder.
    addDirect(node.arg(escape(tr("SVG Shape")), QString::number(width), QString::number(height), nested(file)),
              themeStyle(8, 3, true, true));
}

// A model file, placed as the model dialog says.
void KvtToolbox::on_btn_add3dmodel_clicked()
{
    if (!document()) {
        showSelect();
        return;
    }
    cancelPendingAdd();
    // The model dialog lives on the stack, so each click opens a new one.
    NuvModelSetup setup(this);
    if (nuvExec(&setup) == 1) {
        QString file;
        int option = 0;
        // getSel returns the file and the option that is written as model_option.
        setup.getSel(file, option);
        // The file is resolved against the document's own file for reading, while the node keeps
        // file as chosen.
        const QString path = resolveMediaPath(file, document()->m_szFile);
        // The window goes on while the model is read; a cancel adds nothing,
        // nor does a close of the window, which comes once the read is given up.
        const NuvCloseRequest::Operation importing;
        // The importing object stays alive for the rest of this block, through the wait and the
        // load. A failed or abandoned wait, or a document gone meanwhile, returns to Select with
        // add mode cleared and adds nothing.
        if (!file.isEmpty() && (!NuvModelProgress::waitFor({path}, this) || !document())) {
            cancelEdit();
            return;
        }
        QString reason;
        // load reports a failure through reason, which the warning below shows.
        std::shared_ptr<const NuvModel> model = file.isEmpty() ? nullptr : NuvModel::load(path, &reason);
        if (!model) {
            // All at once: a "%" in the file's name or the reason is not read as a place holder.
            nuvWarning(this, QString(),
                       tr("The 3D model %1 could not be read:\n%2").arg(QDir::toNativeSeparators(path), reason));
        } else {
            const QString node = QStringLiteral("<node name='%1' type='modelnode' model='%2' model_option='%3'/>");
            const bool added = addDirect(node.arg(escape(tr("3D Model")), escape(file), QString::number(option)),
                                         themeStyle(21, 4, true, true));
            // The texture warning only follows a node the document accepted.
            if (added && !model->missingTextures().isEmpty())
                nuvWarning(this, QString(),
                           tr("The 3D model %1 was imported without these textures, which were not found:\n%2")
                               .arg(QDir::toNativeSeparators(path), model->missingTextures().join('\n')));
        }
    }
    showSelect();
}

QString KvtToolbox::designShape(const QString& shapeType, bool solid, double* width, double* height)
{
    NuvPolygonDesign design(this);
    design.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // The caller sets m_bSolid: false for the flat custom shape, true for custom1.
    design.m_bSolid = solid;
    // A cancel, or a design with no polygon, returns an empty element and leaves width and height
    // as they were.
    if (nuvExec(&design) == 0 || design.m_polygons.isEmpty())
        return QString();
    QMap<QString, QString> polygons;
    // Each polygon becomes one attribute; three polygons give polygon0, polygon1 and polygon2.
    for (int i = 0; i < design.m_polygons.size(); ++i)
        polygons.insert(QString("polygon%1").arg(i), design.m_polygons[i]);
    QString element = QStringLiteral("<element shapetype='%1'/>").arg(shapeType);
    setXmlAttribute(element, polygons);
    *width = design.m_dWidth;
    *height = design.m_dHeight;
    return element;
}

// A flat shape drawn in the polygon designer, at twice its drawn size on screen.
void KvtToolbox::on_btn_addcustomshape_clicked()
{
    if (!document()) {
        showSelect();
        return;
    }
    double w = 0, h = 0;
    const QString element = designShape("custom", false, &w, &h);
    if (!element.isEmpty()) {
        QOgreGLWidget* view = g_pMain->m_pOgreWidget;
        // Both rates come from the same call, so x and y are scaled alike.
        const double rateX = view->Get3DRate(true, -1), rateY = view->Get3DRate(true, -1);
        // The width is twice the drawn width times the rate, rounded through float and printed
        // with six significant digits. Example: w 61.72839 at rate 1 gives 123.45678, printed as
        // 123.457.
        const QString width = QString::number(double(float(w * rateX * 2)), 'g', 6);
        const QString height = QString::number(double(float(h * rateY * 2)), 'g', 6);
        const QString node =
            QStringLiteral("<node  name='%1' width='%2' height='%3' type='basenode' shapeelement='%4' ") + kShapeText +
            "/>";
        // The element goes into a single-quoted attribute, so it is escaped once here.
        addDirect(node.arg(escape(tr("Shape")), width, height, escape(element)), themeStyle(8, 3, true, true));
    }
    showSelect();
}

// A solid swept round its axis from a profile drawn in the polygon designer.
void KvtToolbox::on_btn_addcustomshape1_clicked()
{
    // Select comes first, so every way out leaves the box on Select.
    showSelect();
    if (!document())
        return;
    double w = 0, h = 0;
    const QString element = designShape("custom1", true, &w, &h);
    if (element.isEmpty())
        return;
    // The solid always starts in a 30 by 30 box.
    const QString node =
        QStringLiteral("<node  name='%1' width='30.0' height='30.0' type='basenode' shapeelement='%2' ") + kShapeText +
        "/>";
    addDirect(node.arg(escape(tr("Shape")), escape(element)), themeStyle(8, 3, true, true));
}

// Particles: only a menu action of one of the eight kinds adds one; the
// hidden button and anything else add nothing.
void KvtToolbox::on_btn_addParticle_clicked()
{
    if (!document()) {
        showSelect();
        return;
    }
    cancelPendingAdd();
    // The kind comes from the text of the triggering action; without a QAction as sender, nothing
    // more happens.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // The text is stored even when no kind below matches it.
    m_szParticleKind = action->text();
    // Matching is by translated text, so the menu's actions must carry the same tr strings as this
    // table.
    const struct
    {
        QString text;
        const char* particle;
    } kinds[] = {
        {tr("Fireworks Particle"), "Particle/Fireworks"}, {tr("Sun Particle"), "Particle/Sun"},
        {tr("Space Particle"), "Particle/Space"},         {tr("Flame Particle"), "Particle/Flame"},
        {tr("Smoke Particle"), "Particle/Smoke"},         {tr("Smoke1 Particle"), "Particle/Smoke1"},
        {tr("Rain Particle"), "Particle/Rain"},           {tr("Snow Particle"), "Particle/Snow"},
    };
    // The first match adds a particle node with its particle path and stops the loop; no match
    // adds nothing.
    for (const auto& kind : kinds) {
        if (kind.text != m_szParticleKind)
            continue;
        addDirect(QStringLiteral("<node name='%1' type='particlenode' particle='%2'/>")
                      .arg(escape(tr("Particle")), kind.particle),
                  themeStyle(21, 4, true, true));
        break;
    }
    showSelect();
}
