// Writes the program's own style presets and object templates into
// <media>/styles and <media>/nodes/<category>. Each object is built and drawn
// by the engine and saved the way the main window's save commands save the
// user's own, so the files always match what the program reads.

#include "kvtpresetfile.h"

#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvnode.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include "letterbevel.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFontDatabase>
#include <cstdio>

namespace {

// One preset: name becomes the file's base name, so two entries with the same name in one list
// write to the same path.
struct Entry
{
    const char* name;
    QString xml; // a style's attributes, or a template's whole node
};

// ---- Shape styles: colours, transparency and textures on a bevelled tile.

QList<Entry> shapeStyles()
{
    // Each string is laid over the rounded-tile sample by styleSample, so entries that set no
    // bevel or bevelheight keep the sample's bevel='2' bevelheight='2'; 03_gold, for example,
    // replaces bevel with 9 and adds bevelround but still draws with bevelheight 2.
    return {
        {"01_ruby", "fillcolor='0.85,0.08,0.12' bevelcolor='0.45,0.02,0.05'"},
        {"02_tangerine", "fillcolor='1,0.5,0.05' bevelcolor='0.6,0.25,0'"},
        {"03_gold", "fillcolor='1,0.78,0.2' bevelcolor='0.6,0.4,0.05' bevel='9' bevelround='1'"},
        {"04_lemon", "fillcolor='1,0.93,0.3' bevelcolor='0.72,0.6,0.1'"},
        {"05_lime", "fillcolor='0.5,0.85,0.15' bevelcolor='0.2,0.45,0.05'"},
        {"06_emerald", "fillcolor='0.05,0.6,0.35' bevelcolor='0.02,0.3,0.15'"},
        {"07_teal", "fillcolor='0.1,0.65,0.7' bevelcolor='0.02,0.3,0.35'"},
        {"08_sky", "fillcolor='0.35,0.7,1' bevelcolor='0.1,0.35,0.6'"},
        {"09_royal_blue", "fillcolor='0.15,0.3,0.85' bevelcolor='0.05,0.1,0.45'"},
        {"10_violet", "fillcolor='0.55,0.25,0.85' bevelcolor='0.25,0.08,0.45'"},
        {"11_rose", "fillcolor='1,0.45,0.7' bevelcolor='0.6,0.15,0.35'"},
        {"12_snow", "fillcolor='0.97,0.97,0.97' bevelcolor='0.6,0.62,0.68'"},
        {"13_graphite", "fillcolor='0.22,0.23,0.26' bevelcolor='0.08,0.08,0.1'"},
        {"14_blue_and_gold", "fillcolor='0.15,0.35,0.9' bevelcolor='1,0.75,0.15'"},
        {"15_glass", "fillcolor='0.6,0.85,1' fillalpha='0.45' bevelcolor='0.3,0.6,0.9' bevelalpha='0.6'"},
        {"16_smoked_glass", "fillcolor='0.3,0.3,0.35' fillalpha='0.5' bevelcolor='0.15,0.15,0.18' bevelalpha='0.7'"},
        {"17_wood", "fillcolor='1,1,1' filltexture='textures/effect1.jpg' bevelcolor='0.45,0.28,0.12'"},
        {"18_marble", "fillcolor='1,1,1' filltexture='textures/effect2.jpg' bevelcolor='0.55,0.55,0.58'"},
        {"19_brushed_metal", "fillcolor='1,1,1' filltexture='textures/effect3.jpg' bevelcolor='0.55,0.57,0.6'"},
        {"20_carbon", "fillcolor='1,1,1' filltexture='textures/effect11.jpg' bevelcolor='0.12,0.12,0.14'"},
        {"21_bricks", "fillcolor='1,1,1' filltexture='textures/effect7.jpg' bevelcolor='0.5,0.2,0.12'"},
        {"22_honeycomb", "fillcolor='1,1,1' filltexture='textures/effect16.png' bevelcolor='0.75,0.55,0.1'"},
        {"23_rainbow", "fillcolor='1,1,1' filltexture='textures/effect8.jpg' bevelcolor='0.55,0.35,0.7'"},
        {"24_clouds", "fillcolor='1,1,1' filltexture='textures/effect9.jpg' bevelcolor='0.35,0.55,0.85'"},
        {"25_polka_dots", "fillcolor='1,1,1' filltexture='textures/effect12.jpg' bevelcolor='0.75,0.2,0.1'"},
        {"26_waves", "fillcolor='1,1,1' filltexture='textures/effect13.jpg' bevelcolor='0.05,0.3,0.45'"},
    };
}

// ---- Text styles: colours, textures and flat or solid letters.

QList<Entry> textStyles()
{
    // Each string is laid over a bold "Aa" sample by styleSample, whose bevelheight is
    // letterBevel(80, 54) = round(0.5 * min(80, 324)) / 100 = 0.4; no entry here sets bevelheight,
    // so every text style keeps 0.4, and the type='0' entries replace the sample's type='1'.
    return {
        {"01_classic_red", "fillcolor='0.9,0.1,0.1' bevelcolor='0.45,0.03,0.03'"},
        {"02_fire", "fillcolor='1,0.6,0.05' bevelcolor='0.8,0.12,0'"},
        {"03_gold", "fillcolor='1,0.8,0.25' bevelcolor='0.6,0.38,0.05' bevel='9' bevelround='1'"},
        {"04_silver", "fillcolor='0.86,0.88,0.91' bevelcolor='0.45,0.47,0.52'"},
        {"05_bronze", "fillcolor='0.8,0.5,0.25' bevelcolor='0.4,0.22,0.08'"},
        {"06_ocean", "fillcolor='0.1,0.45,0.85' bevelcolor='0.02,0.18,0.42'"},
        {"07_ice", "fillcolor='0.85,0.95,1' bevelcolor='0.4,0.7,0.95'"},
        {"08_forest", "fillcolor='0.12,0.55,0.2' bevelcolor='0.04,0.25,0.08'"},
        {"09_mint", "fillcolor='0.6,1,0.8' bevelcolor='0.15,0.6,0.45'"},
        {"10_grape", "fillcolor='0.5,0.15,0.7' bevelcolor='0.22,0.05,0.35'"},
        {"11_candy", "fillcolor='1,0.5,0.75' bevelcolor='0.85,0.15,0.45'"},
        {"12_white_on_blue", "fillcolor='1,1,1' bevelcolor='0.1,0.3,0.8'"},
        {"13_black_and_gold", "fillcolor='0.1,0.1,0.1' bevelcolor='1,0.75,0.2'"},
        {"14_sunset", "fillcolor='1,0.85,0.2' bevelcolor='0.9,0.25,0.35'"},
        {"15_glass", "fillcolor='0.55,0.8,1' fillalpha='0.5' bevelcolor='0.25,0.55,0.9' bevelalpha='0.65'"},
        {"16_wood", "fillcolor='1,1,1' filltexture='textures/effect1.jpg' bevelcolor='0.4,0.24,0.1'"},
        {"17_marble", "fillcolor='1,1,1' filltexture='textures/effect2.jpg' bevelcolor='0.5,0.5,0.55'"},
        {"18_chrome", "fillcolor='1,1,1' filltexture='textures/effect3.jpg' bevelcolor='0.3,0.32,0.36'"},
        {"19_bricks", "fillcolor='1,1,1' filltexture='textures/effect7.jpg' bevelcolor='0.45,0.18,0.1'"},
        {"20_rainbow", "fillcolor='1,1,1' filltexture='textures/effect8.jpg' bevelcolor='0.35,0.25,0.6'"},
        {"21_sky", "fillcolor='1,1,1' filltexture='textures/effect9.jpg' bevelcolor='0.2,0.4,0.75'"},
        {"22_carbon", "fillcolor='1,1,1' filltexture='textures/effect11.jpg' bevelcolor='0.85,0.1,0.1'"},
        {"23_flat_red", "type='0' fillcolor='0.85,0.1,0.12'"},
        {"24_flat_navy", "type='0' fillcolor='0.08,0.15,0.4'"},
        {"25_flat_green", "type='0' fillcolor='0.1,0.55,0.25'"},
        {"26_flat_rainbow", "type='0' fillcolor='1,1,1' filltexture='textures/effect8.jpg'"},
    };
}

// ---- Object templates, one folder per category.

// A text whose bevel is sized for its box (the size's width and height).
QString textNode(const QString& words, const QString& size, const QString& style, const QString& node = QString())
{
    // The size string is parsed as the attributes of a throwaway element so its width and height
    // can be read for the bevel; other attributes in it, such as pos, are ignored here but still
    // land on the node.
    QMap<QString, QString> box;
    getXmlAttribute("<e " + size + "/>", box);
    // The words fill both the node name and the text attribute, escaped once. withLetterBevel
    // strips any bevelheight in the style and appends its own: for the 70 x 20 "wide" box that is
    // round(0.5 * min(70, 120)) / 100 = 0.35, so a style's own bevelheight never reaches the file.
    return QString("<node name='%1' type='basenode' subtype='text' %2 depth='1' %4>"
                   "<textelement text='%1' font='DejaVu Sans' fontbold='1' fontsize='200' type='1' depth='8' "
                   "charalign='1' textalign='1' bevel='2' %3/></node>")
        .arg(escape(words), size, withLetterBevel(style, box.value("width").toDouble(), box.value("height").toDouble()),
             node);
}

// Builds a basenode with one shapeelement: size and the extra node attributes (position, turn) go
// on the node, the shape type and style on the element; the five arguments fill %1 to %5 in order.
QString shapeNode(const QString& name, const QString& type, const QString& size, const QString& style,
                  const QString& node = QString())
{
    return QString("<node name='%1' type='basenode' %3 %5><shapeelement shapetype='%2' %4/></node>")
        .arg(name, type, size, style, node);
}

// An SVG outline as a shape: depth 6 is appended to the caller's size, the file is named under
// svg/, and every icon gets the same fixed turn, so callers pass no node attributes.
QString svgNode(const QString& name, const QString& file, const QString& size, const QString& style)
{
    return shapeNode(name, "svg", size + " depth='6'", QString("svgfile='svg/%1' %2").arg(file, style),
                     "use_euler='1' rotate='-10,20,0'");
}

// Wraps node XML that is already built in one groupnode, which lets a template of several parts be
// saved as the single top-level node Stage::show returns.
QString group(const QString& name, const QString& children)
{
    return QString("<node name='%1' type='groupnode'>%2</node>").arg(name, children);
}

// The turn most templates share, passed as their node attributes; templates built without it are
// drawn facing the view.
const char* const kTurned = "use_euler='1' rotate='-14,24,0'";

// A node template: category names its sub-folder under nodes/ and, when it is "light", picks the
// dark background in writeTemplates; name is the file's base name.
struct Template
{
    const char* category;
    const char* name;
    QString xml;
};

// All but the two-line text use the 70 x 20 box; the 64 x 36 box gives letterBevel(64, 36) =
// round(32) / 100 = 0.32.
QList<Template> textTemplates()
{
    const QString red = "fillcolor='0.9,0.12,0.1' bevelcolor='0.45,0.05,0.04'";
    // Its bevelheight='1.5' is stripped by withLetterBevel inside textNode and replaced with 0.35,
    // the value for the wide box.
    const QString gold = "fillcolor='1,0.78,0.2' bevelcolor='0.55,0.35,0.05' bevel='9' bevelheight='1.5' bevelround='1'";
    // Six times the height (120) exceeds the width, so the width decides the bevel.
    const QString wide = "width='70' height='20'";
    return {
        {"text", "01_title", textNode("Title", wide, red, kTurned)},
        {"text", "02_gold", textNode("GOLD", wide, gold, kTurned)},
        {"text", "03_chrome", textNode("CHROME", wide, "fillcolor='1,1,1' filltexture='textures/effect3.jpg' bevelcolor='0.3,0.32,0.36'", kTurned)},
        {"text", "04_wood", textNode("Wood", wide, "fillcolor='1,1,1' filltexture='textures/effect1.jpg' bevelcolor='0.4,0.24,0.1'", kTurned)},
        {"text", "05_flat", textNode("Flat text", wide, "type='0' fillcolor='0.08,0.15,0.4'")},
        {"text", "06_two_lines", textNode("Happy\nBirthday", "width='64' height='36'", "fillcolor='1,0.5,0.75' bevelcolor='0.85,0.15,0.45'", kTurned)},
        {"text", "07_sale", textNode("SALE %", wide, "fillcolor='1,0.85,0.2' bevelcolor='0.9,0.25,0.35'", "use_euler='1' rotate='0,0,8'")},
    };
}

// Shape type names are passed to the engine as they stand; per-shape parameters such as
// innerdiameter, sidenum, roundradius or headwidth travel in the style string onto the
// shapeelement.
QList<Template> shapeTemplates()
{
    // A 30-unit cube box, shared by cube and sphere; the other shapes pass boxes of their own
    // proportions.
    const QString size = "width='30' height='30' depth='30'";
    return {
        {"shape", "01_cube", shapeNode("Cube", "cube", size, "fillcolor='0.2,0.55,1' bevelcolor='0.05,0.2,0.5'", kTurned)},
        {"shape", "02_sphere", shapeNode("Sphere", "sphere", size, "fillcolor='0.9,0.15,0.12' bevelcolor='0.5,0.05,0.04'")},
        {"shape", "03_cylinder", shapeNode("Cylinder", "cylinder", "width='26' height='34' depth='26'", "fillcolor='0.1,0.65,0.4' bevelcolor='0.03,0.3,0.15'", kTurned)},
        {"shape", "04_cone", shapeNode("Cone", "cone", "width='32' height='34' depth='32'", "fillcolor='1,0.6,0.1' bevelcolor='0.6,0.3,0'", kTurned)},
        {"shape", "05_ring", shapeNode("Ring", "tour", "width='38' height='38' depth='10'", "innerdiameter='0.55' fillcolor='1,0.78,0.2' bevelcolor='0.55,0.35,0.05'", kTurned)},
        {"shape", "06_rounded_box", shapeNode("Rounded box", "roundcube", "width='40' height='32' depth='28'", "roundradius='0.25' fillcolor='0.55,0.25,0.85' bevelcolor='0.25,0.08,0.45'", kTurned)},
        {"shape", "07_star", shapeNode("Star", "concavepolygon", "width='40' height='40' depth='8'", "sidenum='5' innerdiameter='0.45' bevel='2' bevelheight='2' fillcolor='1,0.85,0.15' bevelcolor='0.7,0.45,0'", kTurned)},
        {"shape", "08_arrow", shapeNode("Arrow", "arrow", "width='56' height='30' depth='8'", "headwidth='0.35' headheight='0.3' bevel='2' bevelheight='1.5' fillcolor='0.15,0.75,0.3' bevelcolor='0.05,0.4,0.1'", kTurned)},
    };
}

QList<Template> frameTemplates()
{
    // A frame's ring is about three units wide and its bevel is cut into it
    // from both edges: a narrow one leaves the ring its face colour.
    const QString wood = "fillcolor='1,1,1' filltexture='textures/effect1.jpg' bevelcolor='0.4,0.24,0.1' bevel='2' bevelheight='0.6'";
    // The bevelheight here survives on the shape nodes, but in the plaque's text textNode replaces
    // it with the value for the text's box.
    const QString silver = "fillcolor='0.86,0.88,0.91' bevelcolor='0.45,0.47,0.52' bevel='9' bevelheight='0.6' bevelround='1'";
    const QString gold = "fillcolor='1,0.78,0.2' bevelcolor='0.55,0.35,0.05' bevel='9' bevelheight='0.6' bevelround='1'";
    // The text inside the two group frames gets its bevel from its own box, not the frame's: 46 x
    // 12 gives round(23) / 100 = 0.23 and 44 x 12 gives 0.22; its pos z moves it along the depth
    // relative to the frame or plate.
    return {
        {"frame", "01_picture_frame", shapeNode("Picture frame", "rect", "width='62' height='40' depth='4'", "border='1' " + wood)},
        {"frame", "02_rounded_frame", shapeNode("Rounded frame", "roundrect", "width='62' height='40' depth='4'", "border='1' roundradius='0.3' " + silver)},
        {"frame", "03_oval_frame", shapeNode("Oval frame", "ellipse", "width='58' height='40' depth='4'", "border='1' " + gold)},
        {"frame", "04_hexagon_frame", shapeNode("Hexagon frame", "convexpolygon", "width='44' height='40' depth='4'", "border='1' sidenum='6' fillcolor='0.1,0.65,0.7' bevelcolor='0.02,0.3,0.35' bevel='2' bevelheight='0.6'")},
        {"frame", "05_caption_frame",
         group("Caption frame", shapeNode("Frame", "roundrect", "width='64' height='28' depth='4'", "border='1' roundradius='0.4' " + gold)
                                    + textNode("Caption", "width='46' height='12' pos='0,0,1'", "fillcolor='0.15,0.3,0.85' bevelcolor='0.05,0.1,0.45'"))},
        {"frame", "06_plaque",
         group("Plaque", shapeNode("Plate", "roundrect", "width='64' height='28' depth='3'", "roundradius='0.15' " + wood)
                             + textNode("Name", "width='44' height='12' pos='0,0,3'", silver))},
    };
}

// Each icon names its SVG file by a folder under svg/; all but the speech bubble share the 38 x 38
// box, and svgNode adds the depth and turn.
QList<Template> iconTemplates()
{
    const QString size = "width='38' height='38'";
    return {
        {"icon", "01_heart", svgNode("Heart", "03.Hearts/heart.svg", size, "bevel='2' bevelheight='1.5' fillcolor='0.9,0.1,0.2' bevelcolor='0.5,0.02,0.08'")},
        {"icon", "02_star", svgNode("Star", "02.Stars/star5.svg", size, "bevel='2' bevelheight='1.5' fillcolor='1,0.8,0.15' bevelcolor='0.65,0.4,0'")},
        {"icon", "03_badge", svgNode("Badge", "04.Badges/badge_star.svg", size, "bevel='2' bevelheight='1.5' fillcolor='0.15,0.35,0.9' bevelcolor='1,0.75,0.15'")},
        {"icon", "04_shield", svgNode("Shield", "04.Badges/shield.svg", size, "bevel='2' bevelheight='1.5' fillcolor='0.86,0.88,0.91' bevelcolor='0.45,0.47,0.52'")},
        {"icon", "05_speech_bubble", svgNode("Speech bubble", "05.Bubbles/bubble_round.svg", "width='44' height='36'", "bevel='2' bevelheight='1.5' fillcolor='1,1,1' bevelcolor='0.5,0.55,0.65'")},
        {"icon", "06_curved_arrow", svgNode("Curved arrow", "01.Arrows/arrow_curved.svg", size, "bevel='2' bevelheight='1.5' fillcolor='0.15,0.75,0.3' bevelcolor='0.05,0.4,0.1'")},
        {"icon", "07_ribbon", svgNode("Ribbon", "04.Badges/badge_ribbon.svg", size, "bevel='2' bevelheight='1.5' fillcolor='0.85,0.08,0.12' bevelcolor='1,0.78,0.2'")},
    };
}

// These are drawn against kNight, chosen in writeTemplates by the "light" category.
QList<Template> lightTemplates()
{
    // The pale yellow face and bevel reused by the glow ring, the bulb's glass, the beam and the
    // sparkle, so changing it changes all four.
    const QString glow = "fillcolor='1,0.95,0.6' bevelcolor='1,0.8,0.2'";
    return {
        {"light", "01_sun", shapeNode("Sun", "concavepolygon", "width='40' height='40' depth='6'", "sidenum='12' innerdiameter='0.72' bevel='2' bevelheight='1.5' fillcolor='1,0.8,0.1' bevelcolor='1,0.45,0'", kTurned)},
        {"light", "02_glow_ring", shapeNode("Glow ring", "tour", "width='40' height='40' depth='6'", "innerdiameter='0.75' fillalpha='0.7' " + glow)},
        {"light", "03_bulb",
         group("Bulb", shapeNode("Glass", "sphere", "width='26' height='26' depth='26' pos='0,5,0'", "fillalpha='0.85' " + glow)
                           + shapeNode("Base", "cylinder", "width='12' height='10' depth='12' pos='0,-12,0'", "fillcolor='1,1,1' filltexture='textures/effect3.jpg' bevelcolor='0.5,0.52,0.56'"))},
        {"light", "04_beam", shapeNode("Beam", "cone", "width='34' height='40' depth='34'", "fillalpha='0.45' bevelalpha='0.45' " + glow, "use_euler='1' rotate='0,0,180'")},
        {"light", "05_sparkle", svgNode("Sparkle", "02.Stars/sparkle.svg", "width='38' height='38'", "bevel='2' bevelheight='1' " + glow)},
        {"light", "06_lightning",
         shapeNode("Lightning", "custom", "width='28' height='40' depth='6'",
                   "polygon0='12,0;30,0;20,18;32,18;6,50;14,26;2,26' bevel='2' bevelheight='1' fillcolor='1,0.9,0.2' bevelcolor='0.85,0.55,0'",
                   kTurned)},
    };
}

// ---- Drawing and writing.

// One view and document per kind of file, framed so the file's icon shows
// the object whole: a square stage for styles, the icon's shape for
// templates (whose icon shows the middle half of the view).
class Stage
{
public:
    // Members are built in declaration order, so m_view exists before m_doc is given its address;
    // the view has no parent and is not the main view.
    explicit Stage(const QSize& view) : m_view(nullptr, false), m_doc(&m_view), m_size(view)
    {
        // Sized to the file kind's icon shape before any document is shown on it.
        m_view.resize(view);
    }
    // Detaches the document first, since members are destroyed in reverse order and m_doc goes
    // before m_view.
    ~Stage() { m_view.setNuvPresentation(nullptr); }

    // Reuses one document for every file: each call rebuilds it as a one-slide presentation and
    // returns the slide's first top-level node, the one that is saved, or null when loading fails
    // or the slide has no node.
    NuvNode* show(const QString& nodeXml, const QString& background)
    {
        // Each chained arg fills the lowest placeholder left, so width, height, then the
        // background and the node go to %1 through %4; the background node is escaped because it
        // sits inside a double-quoted attribute. A 336 x 336 stage gives size='336:336:Pixel:...'.
        const QString xml = QString("<presentation theme='presentation' size='%1:%2:Pixel:72:Pixel/Inch:1' correctaspectratio='1' "
                                    "background=\"%3\"><slide name='main' theme='presentation'>%4</slide></presentation>")
                                .arg(m_size.width())
                                .arg(m_size.height())
                                .arg(escape(QString("<node type='backgroundnode' %1/>").arg(background)), nodeXml);
        // The view lets go of the previous file's document before initialize rebuilds it, and is
        // handed it again only when loading succeeds; after a failure the view stays detached.
        m_view.setNuvPresentation(nullptr);
        if (!m_doc.initialize(xml))
            return nullptr;
        m_view.setNuvPresentation(&m_doc);
        // Only the first child counts, so a template of several parts must be one group node to be
        // saved whole.
        NuvSlide* slide = m_doc.currentSlide();
        return slide && !slide->m_pRoot->m_children.isEmpty() ? slide->m_pRoot->m_children.first() : nullptr;
    }
    // Renders at the stage's size, the same size show gives the document.
    QImage picture() { return m_view.renderImage(m_size.width(), m_size.height()); }

private:
    // Must stay declared before m_doc, whose constructor receives its address.
    QOgreGLWidget m_view;
    NuvPresentation m_doc;
    QSize m_size;
};

// The light grey behind every style and every template except the light category.
const char* const kBackground = "backgroundtype='color' backgroundcolor='0.9,0.91,0.93,1'";
// Lights glow against the dark.
const char* const kNight = "backgroundtype='color' backgroundcolor='0.06,0.08,0.16,1'";

// The box of the text a text style is drawn on.
const QSizeF kTextSample(80, 54);

// The sample a style is drawn on; the style's own values win.
QString styleSample(const QString& kind, const QString& style)
{
    // The sample's attributes are read into the map first and the style's into the same map after,
    // so a key set by both keeps the style's value and appears only once on the element.
    QMap<QString, QString> values;
    // The shape sample is a rounded tile, so shape styles show their bevel on curved edges.
    if (kind == "shapestyle")
        getXmlAttribute("<e shapetype='roundrect' roundradius='0.2' bevel='2' bevelheight='2'/>", values);
    else
        getXmlAttribute(QString("<e text='Aa' font='DejaVu Sans' fontbold='1' fontsize='200' type='1' depth='10' "
                                "charalign='1' textalign='1' bevel='2' bevelheight='%1'/>")
                            .arg(letterBevel(kTextSample.width(), kTextSample.height())),
                        values);
    getXmlAttribute("<e " + style + "/>", values);
    QDomDocument doc;
    QDomElement node = doc.createElement("node");
    node.setAttribute("type", "basenode");
    node.setAttribute("use_euler", "1");
    // A steeper turn than kTurned's, applied to every style sample.
    node.setAttribute("rotate", "-18,28,0");
    QDomElement element = doc.createElement(kind == "shapestyle" ? "shapeelement" : "textelement");
    // Shape samples are 64 x 64 x 14 on the node; text samples take kTextSample's box and set no
    // node depth.
    if (kind == "shapestyle") {
        node.setAttribute("width", "64");
        node.setAttribute("height", "64");
        node.setAttribute("depth", "14");
    } else {
        node.setAttribute("subtype", "text");
        node.setAttribute("width", kTextSample.width());
        node.setAttribute("height", kTextSample.height());
    }
    // QMap iterates in key order, so the element's attributes come out alphabetically rather than
    // in the order they were given.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        element.setAttribute(it.key(), it.value());
    node.appendChild(element);
    // Returns the sample as XML text, ready for writeFile to show.
    return GetNodeXml(node);
}

// Shows the node, lets the preset file take it as a payload of the given kind, then renders the
// same stage for the file's icon; returns false when takePayload refuses the node or the write
// fails.
bool writeFile(Stage& stage, const QString& kind, const QString& nodeXml, const QString& path,
               const QString& background = kBackground)
{
    NuvNode* node = stage.show(nodeXml, background);
    KvtPresetFile file;
    if (!file.takePayload(node, kind))
        return false;
    // Rendered after takePayload, from the document show left on the view.
    file.icon = KvtPresetFile::libraryIcon(kind, stage.picture(), false);
    return file.write(path);
}

// Every style is drawn on one square 336 x 336 stage; shape styles are written before text styles.
bool writeStyles(const QString& media)
{
    const QString folder = media + "/styles";
    QDir().mkpath(folder);
    Stage stage(QSize(336, 336));
    // The comma expression prints the failing entry's name and then returns false, so the first
    // failure stops the run and the files already written stay.
    for (const Entry& e : shapeStyles())
        if (!writeFile(stage, "shapestyle", styleSample("shapestyle", e.xml), folder + "/" + e.name + ".shapestyle"))
            return std::fprintf(stderr, "could not write shape style %s\n", e.name), false;
    for (const Entry& e : textStyles())
        if (!writeFile(stage, "textstyle", styleSample("textstyle", e.xml), folder + "/" + e.name + ".textstyle"))
            return std::fprintf(stderr, "could not write text style %s\n", e.name), false;
    return true;
}

// One 680 x 432 stage serves every category; each template's folder is made just before its file
// is written.
bool writeTemplates(const QString& media)
{
    Stage stage(QSize(680, 432));
    // The braced list of the five lists is built before the loop, and categories are written in
    // that order.
    for (const auto& list : {textTemplates(), shapeTemplates(), frameTemplates(), iconTemplates(), lightTemplates()})
        for (const Template& t : list) {
            const QString folder = media + "/nodes/" + t.category;
            QDir().mkpath(folder);
            // QLatin1String lets the category's C string be compared with the literal as text
            // rather than as a pointer.
            const QString background = QLatin1String(t.category) == "light" ? kNight : kBackground;
            if (!writeFile(stage, "nodetemplate", t.xml, folder + "/" + t.name + ".nodetemplate", background))
                return std::fprintf(stderr, "could not write template %s\n", t.name), false;
        }
    return true;
}

} // namespace

// Takes the media folder as its one argument: exits 2 without it, 1 when a file could not be
// written, 0 when all are written.
int main(int argc, char* argv[])
{
    // Set before QApplication is built so Qt uses its offscreen platform and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: makelibrary <media folder>\n");
        return 2;
    }
    // Made absolute so that QFileInfo(media).path() below yields its parent folder even for a
    // relative argument.
    const QString media = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Textures and SVG outlines are read from the data tree being built.
    qputenv("NUV_DATA_DIR", QFileInfo(media).path().toLocal8Bit());
    QApplication app(argc, argv);
    // Loads the DejaVu fonts the styles and templates name from the system folder; when that
    // folder is missing, no font is added and nothing is reported.
    for (const QFileInfo& f : QDir("/usr/share/fonts/truetype/dejavu").entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(f.absoluteFilePath());
    // && runs writeTemplates only when every style was written.
    return writeStyles(media) && writeTemplates(media) ? 0 : 1;
}
