// Writes the media tree's templates, each with a thumbnail drawn by the
// engine itself: the start dialog's documents into <folder>/template/
// {text,logo,button}, slide templates (a slide alone, "*.sld") into
// <folder>/slide and presentation templates ("*.nuv") into
// <folder>/presentation, the last two by kind in sub-folders.

#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include "letterbevel.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFontDatabase>
#include <QPainter>
#include <cstdio>

namespace {

// Where a template goes and what it holds: a whole document, or for a slide
// template its one slide.
enum class Kind { StartDocument, Slide, Presentation };

// One file to write: kind picks the top folder and format, folder is the sub-folder under it
// (empty for the kind's own folder), name is the file name with its extension, background the
// backgroundnode's attributes, and nodes the slide's node XML.
struct Template
{
    Kind kind;
    const char* folder;
    const char* name;
    const char* background;
    QString nodes;
};

// A title text; its bevel is sized for its box (80 x 22 unless told).
QString text(const QString& words, const QString& y, const QString& textStyle, const QString& node = QString(),
             const QSizeF& box = QSizeF(80, 22))
{
    // The multi-argument arg fills %1 to %4 and leaves %5 and %6 for the box's width and height.
    // The default 80 x 22 box gives letterBevel round(0.5 * min(80, 132)) / 100 = 0.4; the logos'
    // 50 x 22 gives 0.25.
    return QString("<node name='%1' type='basenode' subtype='text' width='%5' height='%6' depth='1' pos='0,%2,0' %4>"
                   "<textelement text='%1' font='DejaVu Sans' fontbold='1' fontsize='200' type='1' depth='8' charalign='1' "
                   "textalign='1' %3/></node>")
        .arg(escape(words), y, withLetterBevel(textStyle, box.width(), box.height()), node)
        .arg(box.width())
        .arg(box.height());
}

// The type fills both the node's name and its shapetype, and every shape gets depth 6 on its node.
QString shape(const QString& type, const QString& size, const QString& pos, const QString& style, const QString& extra = QString())
{
    return QString("<node name='%1' type='basenode' %2 depth='6' pos='%3' %5><shapeelement shapetype='%1' %4/></node>")
        .arg(type, size, pos, style, extra);
}

// Text in a box of its own size at a place of its own.
QString caption(const QString& words, const QSizeF& box, const QString& pos, const QString& textStyle,
                const QString& node = QString())
{
    // Like text, but with a caller-given position and box and a shallower element depth of 6.
    return QString("<node name='%1' type='basenode' subtype='text' width='%5' height='%6' depth='1' pos='%2' %4>"
                   "<textelement text='%1' font='DejaVu Sans' fontbold='1' fontsize='200' type='1' depth='6' charalign='1' "
                   "textalign='1' %3/></node>")
        .arg(escape(words), pos, withLetterBevel(textStyle, box.width(), box.height()), node)
        .arg(box.width())
        .arg(box.height());
}

// Four bars of a chart standing on one base line, the last two in the
// second style.
QString bars(const QString& style, const QString& highlight)
{
    // Bars stand 34 apart at x = -51, -17, 17, 51, and each centre is raised by half its height so
    // all bottoms meet at y = -38: the 56-tall bar centres at -38 + 28 = -10.
    const int heights[] = {20, 32, 44, 56};
    QString nodes;
    for (int i = 0; i < 4; ++i)
        nodes += shape("rect", QString("width='22' height='%1'").arg(heights[i]),
                       QString("%1,%2,0").arg(-51 + 34 * i).arg(-38 + heights[i] / 2.0), i < 2 ? style : highlight);
    return nodes;
}

// Six square tiles, each showing one of the media tree's textures.
QString tiles()
{
    // A 3 x 2 grid 46 apart: columns at x = -46, 0 and 46, the first three tiles at y = 22 and the
    // rest at -22; tile i shows effect(i + 1).jpg, so effect1 to effect6 are needed.
    QString nodes;
    for (int i = 0; i < 6; ++i)
        nodes += shape("rect", "width='40' height='40'", QString("%1,%2,0").arg(-46 + 46 * (i % 3)).arg(i < 3 ? 22 : -22),
                       QString("fillcolor='1,1,1' filltexture='textures/effect%1.jpg' bevel='2' bevelheight='0.6'").arg(i + 1));
    return nodes;
}

const char* const kDark = "backgroundtype='color' backgroundcolor='0.05,0.07,0.12,1'";
const char* const kLight = "backgroundtype='color' backgroundcolor='0.93,0.94,0.96,1'";
const char* const kGradient = "backgroundtype='gradient'";

// The colour styles carry a bevelheight that text and caption always replace with letterBevel's
// value for their box, while shapes keep it as given.
QList<Template> templates()
{
    const QString red = "fillcolor='0.9,0.12,0.1' bevelcolor='0.45,0.05,0.04' bevel='2' bevelheight='1.2'";
    const QString gold = "fillcolor='1,0.78,0.2' bevelcolor='0.55,0.35,0.05' bevel='9' bevelheight='1.5' bevelround='1'";
    const QString blue = "fillcolor='0.2,0.55,1' bevelcolor='0.05,0.2,0.5' bevel='6' bevelheight='1'";
    const QString white = "fillcolor='1,1,1' bevelcolor='0.5,0.5,0.55' bevel='2' bevelheight='0.8'";
    return {
        {Kind::StartDocument, "text", "01_red_title.kvt", kLight, text("ZELVANE", "0", red, "animatestyle='2' use_euler='1' rotate='-12,-22,0'")},
        {Kind::StartDocument, "text", "02_gold_words.kvt", kDark, text("GOLD", "8", gold, "animatestyle='1' use_euler='1' rotate='-10,18,0'") + text("Letters", "-14", white, "animatestyle='7'")},
        {Kind::StartDocument, "text", "03_blue_wave.kvt", kGradient, text("Wave", "0", blue, "animatestyle='4' use_euler='1' rotate='15,-20,0'")},
        {Kind::StartDocument, "logo", "01_star_logo.kvt", kDark,
         shape("concavepolygon", "width='36' height='36'", "-30,0,0", gold + " sidenum='5'", "animatestyle='1'")
             + text("STAR", "0", white, "animatestyle='0' pos='14,0,0'", QSizeF(50, 22))},
        {Kind::StartDocument, "logo", "02_ring_logo.kvt", kLight,
         shape("tour", "width='34' height='34'", "-30,0,0", blue + " innerdiameter='0.6'", "animatestyle='3'")
             + text("RING", "0", red, "animatestyle='0' pos='14,0,0'", QSizeF(50, 22))},
        {Kind::StartDocument, "button", "01_round_button.kvt", kGradient,
         shape("roundrect", "width='90' height='28'", "0,0,0", blue + " roundradius='0.45'", "animatestyle='7'")
             + text("Click me", "0", white, "animatestyle='0' pos='0,0,4'", QSizeF(64, 16))},
        {Kind::StartDocument, "button", "02_arrow_button.kvt", kDark,
         shape("arrow", "width='80' height='30'", "0,0,0", red + " headwidth='0.3'", "animatestyle='4'")
             + text("NEXT", "0", white, "animatestyle='0' pos='-8,0,4'", QSizeF(40, 14))},
        // Slide templates: the folder's own first, then one sub-folder per kind.
        {Kind::Slide, "", "Title and Subtitle.sld", kLight,
         caption("Title", QSizeF(120, 40), "0,12,0", red)
             + caption("Subtitle of the slide", QSizeF(150, 16), "0,-22,0", blue)},
        {Kind::Slide, "Chart Table", "Bar Chart.sld", kDark, bars(blue, gold) + caption("Results", QSizeF(80, 18), "0,30,0", white)},
        {Kind::Slide, "Navigation UI", "Arrow Buttons.sld", kGradient,
         shape("arrow", "width='50' height='34'", "-58,0,0", blue + " headwidth='0.4'", "use_euler='1' rotate='0,0,180'")
             + shape("roundrect", "width='50' height='34'", "0,0,0", gold + " roundradius='0.3'")
             + shape("arrow", "width='50' height='34'", "58,0,0", blue + " headwidth='0.4'")},
        {Kind::Slide, "Image Wall", "Texture Tiles.sld", kDark, tiles()},
        {Kind::Slide, "Shapes", "Solids.sld", kLight,
         shape("cube", "width='36' height='36'", "-52,0,0", red, "use_euler='1' rotate='-20,30,0'")
             + shape("sphere", "width='40' height='40'", "0,0,0", blue)
             + shape("cone", "width='36' height='44'", "52,0,0", gold)},
        // Presentation templates.
        {Kind::Presentation, "", "Title Show.nuv", kDark,
         caption("Welcome", QSizeF(130, 36), "0,0,0", gold, "animatestyle='1'")},
        {Kind::Presentation, "Business", "Quarterly Report.nuv", kLight,
         bars(red, blue) + caption("Quarter", QSizeF(80, 18), "0,30,0", blue)},
        {Kind::Presentation, "Celebration", "Gold Greeting.nuv", kDark,
         shape("concavepolygon", "width='44' height='44'", "-62,0,0", gold + " sidenum='5'", "animatestyle='1'")
             + caption("Cheers", QSizeF(100, 32), "22,0,0", gold)},
    };
}

// Every kind is first built as a 1280 x 720 document with one slide named main; the background
// node is escaped because it sits inside a double-quoted attribute.
QString documentXml(const Template& t)
{
    return QString("<presentation theme='presentation' shownavigation='0' size='1280:720:Pixel:72:Pixel/Inch:1' "
                   "correctaspectratio='1' background=\"%1\"><slide name='main' theme='presentation'>%2</slide>"
                   "</presentation>")
        .arg(escape(QString("<node type='backgroundnode' %1/>").arg(t.background)), t.nodes);
}

// The same framing as a saved document's thumbnail: 220 x 140, view centred.
QPixmap thumbnail(QOgreGLWidget& view)
{
    // Renders 440 x 248 and scales it to 140 high keeping its aspect: w = int(440 * 140 / 248) =
    // 248, drawn from x = (220 - 248) / 2 = -14, so 14 pixels are cut from each side.
    const QImage frame = view.renderImage(440, 248);
    QPixmap thumb(220, 140);
    thumb.fill(Qt::white);
    QPainter p(&thumb);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int w = int(440 * 140.0f / 248);
    p.drawImage(QRect((220 - w) / 2, 0, w, 140), frame);
    return thumb;
}

// Slide and presentation templates show the whole 16:9 frame, 300 x 169,
// drawn at twice the size for smooth edges.
QPixmap wideThumbnail(QOgreGLWidget& view)
{
    // Halves 600 x 338 exactly, so ignoring the aspect ratio distorts nothing.
    return QPixmap::fromImage(view.renderImage(600, 338).scaled(300, 169, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Creates the folder as well, so the returned path is ready for writing; an empty t.folder leaves
// the kind's own folder.
QString templatePath(const Template& t, const QString& root)
{
    const char* kindFolder = t.kind == Kind::StartDocument ? "/template/" : t.kind == Kind::Slide ? "/slide/" : "/presentation/";
    const QString folder = root + kindFolder + t.folder;
    QDir().mkpath(folder);
    return QDir(folder).filePath(t.name);
}

// A slide template is the document's one slide alone, its thumbnail inside.
QString slideXml(const QString& documentXml)
{
    // Empty when the document does not parse, which writeTemplate counts as a failure.
    QDomDocument doc;
    if (!parseXml(documentXml, doc))
        return QString();
    return GetNodeXml(doc.documentElement().firstChildElement("slide"));
}

bool writeTemplate(const Template& t, const QString& root)
{
    // A fresh 880 x 496 view and document for each template rather than one shared stage.
    QOgreGLWidget view(nullptr, false);
    view.resize(880, 496);
    NuvPresentation doc(&view);
    // Returns before the document is handed to the view, so nothing needs detaching on this path.
    if (!doc.initialize(documentXml(t)))
        return false;
    view.setNuvPresentation(&doc);
    // The thumbnail goes on the slide's icon before getPresentationDefine, so it is written inside
    // the XML.
    doc.currentSlide()->m_icon = QIcon(t.kind == Kind::StartDocument ? thumbnail(view) : wideThumbnail(view));
    QString xml = doc.getPresentationDefine(true, true, true);
    // For a slide template only the slide element is kept, cut from the whole document's XML.
    if (t.kind == Kind::Slide)
        xml = slideXml(xml);
    // An empty string from a failed slide cut skips the write; otherwise the XML is framed by
    // packXmlFrame and written to a path under root.
    const bool ok = !xml.isEmpty() && writeFileSafely(templatePath(t, root), packXmlFrame(xml));
    // Detaches before doc and view leave scope; doc, declared later, is destroyed first.
    view.setNuvPresentation(nullptr);
    return ok;
}

} // namespace

// Takes the output folder as its one argument, used as given: exits 2 without it, 1 on the first
// template that fails, 0 when all are written.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: maketemplates <media folder>\n");
        return 2;
    }
    // Loads the DejaVu fonts the templates name; when the folder is missing, nothing is added and
    // nothing is reported.
    for (const QFileInfo& f : QDir("/usr/share/fonts/truetype/dejavu").entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(f.absoluteFilePath());
    // Writes in list order and stops at the first failure, leaving the templates already written
    // in place.
    for (const Template& t : templates())
        if (!writeTemplate(t, QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "could not write template %s\n", t.name);
            return 1;
        }
    return 0;
}
