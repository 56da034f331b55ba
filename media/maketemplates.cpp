// Writes the start dialog's template documents, each with a thumbnail drawn
// by the engine itself, into <folder>/template/{text,logo,button}.

#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <cstdio>

namespace {

struct Template
{
    const char* folder;
    const char* name;
    const char* background;
    QString nodes;
};

QString text(const QString& words, const QString& y, const QString& textStyle, const QString& node = QString())
{
    return QString("<node name='%1' type='basenode' subtype='text' width='80' height='22' depth='1' pos='0,%2,0' %4>"
                   "<textelement text='%1' font='DejaVu Sans' fontbold='1' fontsize='200' type='1' depth='8' charalign='1' "
                   "textalign='1' %3/></node>")
        .arg(escape(words), y, textStyle, node);
}

QString shape(const QString& type, const QString& size, const QString& pos, const QString& style, const QString& extra = QString())
{
    return QString("<node name='%1' type='basenode' %2 depth='6' pos='%3' %5><shapeelement shapetype='%1' %4/></node>")
        .arg(type, size, pos, style, extra);
}

const char* const kDark = "backgroundtype='color' backgroundcolor='0.05,0.07,0.12,1'";
const char* const kLight = "backgroundtype='color' backgroundcolor='0.93,0.94,0.96,1'";
const char* const kGradient = "backgroundtype='gradient'";

QList<Template> templates()
{
    const QString red = "fillcolor='0.9,0.12,0.1' bevelcolor='0.45,0.05,0.04' bevel='2' bevelheight='1.2'";
    const QString gold = "fillcolor='1,0.78,0.2' bevelcolor='0.55,0.35,0.05' bevel='9' bevelheight='1.5' bevelround='1'";
    const QString blue = "fillcolor='0.2,0.55,1' bevelcolor='0.05,0.2,0.5' bevel='6' bevelheight='1'";
    const QString white = "fillcolor='1,1,1' bevelcolor='0.5,0.5,0.55' bevel='2' bevelheight='0.8'";
    return {
        {"text", "01_red_title.kvt", kLight, text("ZELVANE", "0", red, "animatestyle='2' use_euler='1' rotate='-12,-22,0'")},
        {"text", "02_gold_words.kvt", kDark, text("GOLD", "8", gold, "animatestyle='1' use_euler='1' rotate='-10,18,0'") + text("Letters", "-14", white, "animatestyle='7'")},
        {"text", "03_blue_wave.kvt", kGradient, text("Wave", "0", blue, "animatestyle='4' use_euler='1' rotate='15,-20,0'")},
        {"logo", "01_star_logo.kvt", kDark,
         shape("concavepolygon", "width='36' height='36'", "-30,0,0", gold + " sidenum='5'", "animatestyle='1'")
             + text("STAR", "0", white, "animatestyle='0' width='50' pos='14,0,0'")},
        {"logo", "02_ring_logo.kvt", kLight,
         shape("tour", "width='34' height='34'", "-30,0,0", blue + " innerdiameter='0.6'", "animatestyle='3'")
             + text("RING", "0", red, "animatestyle='0' width='50' pos='14,0,0'")},
        {"button", "01_round_button.kvt", kGradient,
         shape("roundrect", "width='90' height='28'", "0,0,0", blue + " roundradius='0.45'", "animatestyle='7'")
             + text("Click me", "0", white, "animatestyle='0' width='64' height='16' pos='0,0,4'")},
        {"button", "02_arrow_button.kvt", kDark,
         shape("arrow", "width='80' height='30'", "0,0,0", red + " headwidth='0.3'", "animatestyle='4'")
             + text("NEXT", "0", white, "animatestyle='0' width='40' height='14' pos='-8,0,4'")},
    };
}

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
    const QImage frame = view.renderImage(440, 248);
    QPixmap thumb(220, 140);
    thumb.fill(Qt::white);
    QPainter p(&thumb);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int w = int(440 * 140.0f / 248);
    p.drawImage(QRect((220 - w) / 2, 0, w, 140), frame);
    return thumb;
}

bool writeTemplate(const Template& t, const QString& root)
{
    QOgreGLWidget view(nullptr, false);
    view.resize(880, 496);
    NuvPresentation doc(&view);
    if (!doc.initialize(documentXml(t)))
        return false;
    view.setNuvPresentation(&doc);
    doc.currentSlide()->m_icon = QIcon(thumbnail(view));
    const QString folder = root + "/template/" + t.folder;
    QDir().mkpath(folder);
    const bool ok = writeFileSafely(folder + "/" + t.name, packXmlFrame(doc.getPresentationDefine(true, true, true)));
    view.setNuvPresentation(nullptr);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: maketemplates <media folder>\n");
        return 2;
    }
    for (const QFileInfo& f : QDir("/usr/share/fonts/truetype/dejavu").entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(f.absoluteFilePath());
    for (const Template& t : templates())
        if (!writeTemplate(t, QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "could not write template %s\n", t.name);
            return 1;
        }
    return 0;
}
