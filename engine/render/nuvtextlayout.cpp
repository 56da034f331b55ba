#include "nuvtextlayout.h"

#include "nuvattribute.h"
#include "nuvtessellator.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPathStroker>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

const char* const kFallbackFamily = "DejaVu Sans";
// The box, not the font size, sets the drawn size, so the layout runs at one
// fixed em, large enough that the flattened curves of merged letters stay
// smooth at any zoom.
const int kLayoutEm = 1000;
// How closely merged letters follow their curves, and the outline band its
// own (which costs most to merge), in layout units.
const double kLetterTolerance = 0.5;
const double kBandTolerance = 1;
// Super- and subscripts: their size, and how far they move up (or down) as a
// share of the ascent (or descent).
const double kScriptScale = 0.6;
const double kScriptRise = 0.4;

enum Align { Start = 0, Centre = 1, End = 2, Distributed = 3 };

QFont fontOf(const QStringList& named, bool bold, bool italic)
{
    QStringList families;
    for (const QString& family : named)
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    families << kFallbackFamily;
    QFont font(families.first());
    font.setFamilies(families);
    font.setPixelSize(kLayoutEm);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

QFont layoutFont(const NuvAttribute* a)
{
    return fontOf({a->attrValue("font", "", true), a->attrValue("asianfont", "", true)},
                  a->attrValue("fontbold", 0) != 0, a->attrValue("fontitalic", 0) != 0);
}

// Where a block of the given length starts in a frame of the given length.
double alignedStart(int align, double frame, double block)
{
    return align == Centre ? (frame - block) / 2 : align == End ? frame - block : 0;
}

using Contours = QVector<QPolygonF>;

// Closed contours of a path with curves flattened to within a tolerance,
// without the repeated closing point.
Contours contoursOf(const QPainterPath& path, double tolerance)
{
    // Qt flattens to half a unit of the space it maps the path into.
    const double scale = 0.5 / tolerance;
    Contours contours;
    for (QPolygonF polygon : path.toSubpathPolygons(QTransform::fromScale(scale, scale))) {
        if (polygon.size() > 1 && polygon.first() == polygon.last())
            polygon.removeLast();
        if (polygon.size() < 3)
            continue;
        for (QPointF& p : polygon)
            p /= scale;
        contours.append(polygon);
    }
    return contours;
}

double signedArea(const QPolygonF& polygon)
{
    double area = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

// Fonts differ in which way their contours run: turns a shape's contours so
// that its filled area winds positively (holes keep the opposite way).
Contours positive(Contours contours)
{
    int largest = 0;
    for (int i = 1; i < contours.size(); ++i)
        if (std::abs(signedArea(contours[i])) > std::abs(signedArea(contours[largest])))
            largest = i;
    if (!contours.isEmpty() && signedArea(contours[largest]) < 0)
        for (QPolygonF& c : contours)
            std::reverse(c.begin(), c.end());
    return contours;
}

// The area that contours cover under a winding rule, as contours that
// neither cross nor overlap: outer ones wind positively, holes negatively.
// Their points stay as given, so a band made against a letter's face
// shares its edge exactly. False when it cannot be found (points that are
// not finite).
bool mergedRegion(const Contours& contours, NuvTessellator::Rule rule, Contours& region)
{
    std::vector<NuvContour> in, out;
    in.reserve(size_t(contours.size()));
    for (const QPolygonF& c : contours)
        in.emplace_back(c.begin(), c.end());
    if (!NuvTessellator::boundary(in, rule, out, true))
        return false;
    region.clear();
    for (const NuvContour& c : out)
        region.append(QPolygonF(QVector<QPointF>(c.begin(), c.end())));
    return true;
}

QPainterPath pathOf(const Contours& contours)
{
    QPainterPath path;
    for (const QPolygonF& c : contours) {
        path.addPolygon(c);
        path.closeSubpath();
    }
    return path;
}

int graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

// A character's outline at the origin (baseline at y = 0) and its advance.
struct GlyphShape
{
    QPainterPath outline;
    double advance = 0;
};

// The shape of a character in a font, kept once made: the font engine hints
// every outline it loads, which costs more than all the rest of a layout.
GlyphShape glyphShape(const QFont& font, const QFontMetricsF& metrics, const QString& chars)
{
    // At most this many shapes are kept; then the cache starts over.
    const int kMaxShapes = 4096;
    static std::mutex mutex;
    static QHash<QString, GlyphShape> shapes;
    const QString key = font.key() + '\n' + font.families().join('\n') + '\n' + chars;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto known = shapes.constFind(key);
        if (known != shapes.constEnd())
            return *known;
    }
    GlyphShape shape;
    shape.outline.addText(0, 0, font, chars);
    shape.advance = metrics.horizontalAdvance(chars);
    const std::lock_guard<std::mutex> lock(mutex);
    if (shapes.size() >= kMaxShapes)
        shapes.clear();
    shapes.insert(key, shape);
    return shape;
}

// The points of the outlines of a text's letters in a font.
qint64 letterPoints(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    // Letters repeat: each is looked up in the shared cache once per text.
    QHash<QString, int> seen;
    qint64 points = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    for (int end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
        if (text.at(start).isSpace())
            continue;
        const QString chars = text.mid(start, end - start);
        auto known = seen.find(chars);
        if (known == seen.end())
            known = seen.insert(chars, glyphShape(font, metrics, chars).outline.elementCount());
        points += *known;
    }
    return points;
}

// One character of a line: its outline at the origin (empty for spaces) and
// its place along the line.
struct Grapheme
{
    QPainterPath outline; // baseline at y = 0, pen at x = 0, full size
    double advance = 0;   // full-size horizontal advance
    double along = 0;     // start along the line, from the line's start
};

struct Line
{
    QVector<Grapheme> graphemes;
    double length = 0; // along the line
};

using Letter = NuvTextLayout::Letter;

class Layout
{
public:
    Layout(const NuvAttribute* a, const QSizeF& box);
    QVector<Letter> letters();
    double letterSize() const;

private:
    double charLength(const Grapheme& g) const;
    Line layOut(const QString& text) const;
    QSizeF plainSize(const QStringList& lines) const;
    double fitScale(const QSizeF& plain) const;
    void distribute(Line& line, double length) const;
    void place(const Line& line, double lineStart, double cross, double columnWidth, QVector<Letter>& out) const;
    Contours bar(double from, double to, double cross, double columnWidth, double offset) const;
    Letter letter(const QPainterPath& glyph, const Contours& bars) const;
    QPainterPath band(const Contours& face) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    QStringList m_lines;
    QSizeF m_box;
    bool m_vertical;
    int m_hAlign, m_vAlign;
    double m_charSpace, m_linePitch;
    double m_scale = 1, m_rise = 0; // script size and the shift of its baseline, up or outwards
    bool m_underline, m_strikeout;
    double m_outline; // width of the band drawn around 2D letters
    double m_rate;
};

Layout::Layout(const NuvAttribute* a, const QSizeF& box)
    : m_font(layoutFont(a)), m_metrics(m_font), m_box(box)
{
    QString text = a->attrValue("text", "");
    text.replace("\r\n", "\n").replace('\r', '\n');
    m_lines = text.split('\n');
    const double em = kLayoutEm;
    m_vertical = a->attrValue("direction", 0) == 1;
    m_hAlign = qBound(0, a->attrValue("charalign", 0), 3);
    m_vAlign = qBound(0, a->attrValue("textalign", 0), 2);
    // Character spacing is in hundredths of the font size; line spacing adds
    // that many lines between lines; the outline width is in hundredths of
    // the font size too.
    m_charSpace = qBound(-100.0, a->attrValue("charspace", 0.0), 1000.0) / 100 * em;
    m_linePitch = m_metrics.lineSpacing() * (1 + qBound(0.0, a->attrValue("linespace", 0.0), 50.0));
    const QString script = a->attrValue("script", "");
    if (script == QLatin1String("super") || script == QLatin1String("sub")) {
        m_scale = kScriptScale;
        m_rise = script == QLatin1String("super") ? kScriptRise * m_metrics.ascent() : -kScriptRise * m_metrics.descent();
    }
    m_underline = a->attrValue("fontunderline", 0) != 0;
    m_strikeout = a->attrValue("fontstrikeout", 0) != 0;
    const bool flat = a->attrValue("type", 0) != 1;
    m_outline = flat ? qBound(0.0, a->attrValue("outlinewidth", 0.0), 100.0) / 100 * em : 0.0;
    m_rate = qBound(0.05, a->attrValue("fontrate", 1.0), 20.0);
}

// A character's length along its line: its advance across a line, one em
// down a column.
double Layout::charLength(const Grapheme& g) const
{
    return m_scale * (m_vertical ? kLayoutEm : g.advance);
}

// Where the pen stands at the start of each character of a line, and at
// its end, kerning included. Shaping a line once keeps a long line linear;
// it is shaped in pieces, each short enough to stay within the fixed-point
// range the shaper measures in.
QVector<double> penPlaces(const QString& text, const QFont& font)
{
    const int kPiece = 4096;
    QVector<int> starts{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        starts.append(at);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    QVector<double> places;
    double offset = 0;
    for (int first = 0; first + 1 < starts.size();) {
        int end = first + 1;
        while (end + 1 < starts.size() && starts[end + 1] - starts[first] <= kPiece)
            ++end;
        QTextLayout piece(text.mid(starts[first], starts[end] - starts[first]), font);
        piece.setTextOption(option);
        piece.beginLayout();
        const QTextLine pen = piece.createLine();
        piece.endLayout();
        for (int i = first; i < end; ++i)
            places.append(offset + pen.cursorToX(starts[i] - starts[first]));
        offset += pen.cursorToX(starts[end] - starts[first]);
        first = end;
    }
    places.append(offset);
    return places;
}

Line Layout::layOut(const QString& text) const
{
    Line line;
    const QVector<double> pen = m_vertical ? QVector<double>() : penPlaces(text, m_font);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    for (int end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
        Grapheme g;
        const QString chars = text.mid(start, end - start);
        const GlyphShape shape = glyphShape(m_font, m_metrics, chars);
        g.outline = shape.outline;
        g.advance = shape.advance;
        // Across a line the pen follows the whole text, so kerning stays.
        const int index = line.graphemes.size();
        g.along = m_vertical ? index * (m_scale * kLayoutEm + m_charSpace)
                             : m_scale * pen[index] + index * m_charSpace;
        line.length = qMax(0.0, g.along + charLength(g));
        line.graphemes.append(g);
    }
    return line;
}

// The text without spacing, script or decorations: what is fitted to the box.
QSizeF Layout::plainSize(const QStringList& lines) const
{
    const double across = m_metrics.ascent() + m_metrics.descent() + (lines.size() - 1) * m_metrics.lineSpacing();
    double along = 0;
    for (const QString& line : lines)
        along = qMax(along, m_vertical ? graphemeCount(line) * double(kLayoutEm) : penPlaces(line, m_font).last());
    return m_vertical ? QSizeF(across, along) : QSizeF(along, across);
}

// How much the plain text is scaled to fit the box (layout units to the
// node's, up and down); 0 when either is empty.
double Layout::fitScale(const QSizeF& plain) const
{
    if (!(plain.width() > 0) || !(plain.height() > 0) || !(m_box.width() > 0) || !(m_box.height() > 0))
        return 0;
    return qMin(m_box.width() / plain.width(), m_box.height() / plain.height());
}

double Layout::letterSize() const
{
    const double fit = fitScale(plainSize(m_lines));
    return fit * m_scale * qMax(m_metrics.ascent() + m_metrics.descent(), kLayoutEm * m_rate);
}

// Spreads a line's characters so that it spans the given length; a single
// character sits in the middle.
void Layout::distribute(Line& line, double length) const
{
    const int n = line.graphemes.size();
    if (n == 0 || line.length >= length)
        return;
    const double extra = length - line.length;
    for (int i = 0; i < n; ++i)
        line.graphemes[i].along += n == 1 ? extra / 2 : extra * i / (n - 1);
    line.length = length;
}

QVector<Letter> Layout::letters()
{
    QVector<Letter> out;
    const QSizeF plain = plainSize(m_lines);
    const double fit = fitScale(plain);
    if (!(fit > 0))
        return out;
    // The box in layout units (y down); fontrate stretches the letters only.
    const QSizeF frame(m_box.width() / (fit * m_rate), m_box.height() / fit);

    QVector<Line> lines;
    double block = 0; // the longest line
    for (const QString& text : m_lines) {
        lines.append(layOut(text));
        block = qMax(block, lines.last().length);
    }
    // Along the lines: horizontal lines by "charalign", columns by "textalign".
    const double frameAlong = m_vertical ? frame.height() : frame.width();
    const bool spread = m_hAlign == Distributed;
    const int alongAlign = spread ? Start : m_vertical ? m_vAlign : m_hAlign;
    if (spread)
        block = qMax(block, frameAlong);
    const double blockStart = alignedStart(alongAlign, frameAlong, block);

    // Across: lines go down, columns go from right to left.
    const double thickness = m_metrics.ascent() + m_metrics.descent();
    const double across = thickness + (lines.size() - 1) * m_linePitch;
    const int acrossAlign = m_vertical ? (m_hAlign == Distributed ? Centre : m_hAlign) : m_vAlign;
    const double acrossStart = alignedStart(acrossAlign, m_vertical ? frame.width() : frame.height(), across);

    for (int i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (spread)
            distribute(line, block);
        const double lineStart = blockStart + alignedStart(alongAlign, block, line.length);
        double columnWidth = 0;
        for (const Grapheme& g : line.graphemes)
            columnWidth = qMax(columnWidth, m_scale * g.advance);
        // A line's baseline; a column's middle.
        const double cross = m_vertical ? acrossStart + across - thickness / 2 - i * m_linePitch
                                        : acrossStart + m_metrics.ascent() + i * m_linePitch;
        place(line, lineStart, cross, columnWidth, out);
    }

    QTransform toNode;
    toNode.scale(fit * m_rate, -fit);
    toNode.translate(-frame.width() / 2, -frame.height() / 2);
    for (Letter& letter : out) {
        letter.face = toNode.map(letter.face);
        letter.band = toNode.map(letter.band);
    }
    return out;
}

// Positions each visible character of a line and joins its outline and its
// piece of the bars, with the outline band around them.
void Layout::place(const Line& line, double lineStart, double cross, double columnWidth,
                   QVector<Letter>& out) const
{
    const double ascentShare = m_metrics.ascent() / (m_metrics.ascent() + m_metrics.descent());
    QVector<int> visible;
    for (int i = 0; i < line.graphemes.size(); ++i)
        if (!line.graphemes[i].outline.isEmpty())
            visible.append(i);
    for (int v = 0; v < visible.size(); ++v) {
        const Grapheme& g = line.graphemes[visible[v]];
        const double along = lineStart + g.along;
        QTransform t;
        if (m_vertical)
            t.translate(cross + m_rise - m_scale * g.advance / 2, along + m_scale * kLayoutEm * ascentShare);
        else
            t.translate(along, cross - m_rise);
        t.scale(m_scale, m_scale);
        QPainterPath glyph = t.map(g.outline);

        // The bars run from this character to the next visible one, and a
        // little under it, so that no seam shows where the pieces meet.
        const bool last = v + 1 == visible.size();
        const double to = last ? along + charLength(g)
                               : lineStart + line.graphemes[visible[v + 1]].along + m_scale * m_metrics.lineWidth();
        Contours bars;
        if (m_underline)
            bars += bar(along, to, cross, columnWidth, m_metrics.underlinePos());
        if (m_strikeout)
            bars += bar(along, to, cross, columnWidth, -m_metrics.strikeOutPos());
        out.append(letter(glyph, bars));
    }
}

// A bar from one place along a line to another. Across a line it lies offset
// below the baseline (negative: above); beside a column it lies that far
// right of the column's widest character, or through the middle for an
// offset above the baseline (strikeout).
Contours Layout::bar(double from, double to, double cross, double columnWidth, double offset) const
{
    const double thick = m_scale * m_metrics.lineWidth();
    QRectF rect;
    if (m_vertical) {
        const double middle = cross + m_rise;
        const double x = offset > 0 ? middle + columnWidth / 2 + m_scale * offset : middle - thick / 2;
        rect = QRectF(x, qMin(from, to), thick, std::abs(to - from));
    } else {
        rect = QRectF(qMin(from, to), cross - m_rise + m_scale * offset, std::abs(to - from), thick);
    }
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return {};
    return positive({QPolygonF(rect).mid(0, 4)});
}

// A letter with its pieces of the bars merged into one outline that neither
// crosses nor overlaps itself, so any fill rule fills it alike; on 2D text
// also the outline band around it.
Letter Layout::letter(const QPainterPath& glyph, const Contours& bars) const
{
    if (bars.isEmpty() && m_outline <= 0)
        return {glyph, QPainterPath()};
    const Contours contours = positive(contoursOf(glyph, kLetterTolerance)) + bars;
    Contours face;
    if (!mergedRegion(contours, NuvTessellator::Positive, face))
        return {pathOf(contours), QPainterPath()};
    return {pathOf(face), m_outline > 0 ? band(face) : QPainterPath()};
}

// The ring the outline width lays around a face: the face widened by the
// width, less the face itself, so the two meet edge to edge and neither
// covers the other.
QPainterPath Layout::band(const Contours& face) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * m_outline);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setCurveThreshold(kBandTolerance);
    Contours ring;
    if (!mergedRegion(contoursOf(stroker.createStroke(pathOf(face)), kBandTolerance), NuvTessellator::NonZero, ring))
        return QPainterPath();
    // The face counted against the stroke: what is left winds positively.
    for (QPolygonF contour : face) {
        std::reverse(contour.begin(), contour.end());
        ring.append(contour);
    }
    Contours region;
    if (!mergedRegion(ring, NuvTessellator::Positive, region))
        return QPainterPath();
    return pathOf(region);
}

} // namespace

QVector<NuvTextLayout::Letter> NuvTextLayout::letters(const NuvAttribute* text, const QSizeF& box)
{
    if (!text)
        return {};
    return Layout(text, box).letters();
}

double NuvTextLayout::letterSize(const NuvAttribute* text, const QSizeF& box)
{
    return text ? Layout(text, box).letterSize() : 0;
}

qint64 NuvTextLayout::outlinePoints(const QString& text, const QStringList& families, bool bold, bool italic)
{
    // A document is counted again before each edit: its texts are looked
    // up, not laid out again. At most this many are kept; then the cache
    // starts over.
    const int kMaxTexts = 16384;
    static std::mutex mutex;
    static QHash<QString, qint64> texts;
    const QString key = families.join('\n') + QString("\n%1%2\n").arg(int(bold)).arg(int(italic)) + text;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto known = texts.constFind(key);
        if (known != texts.constEnd())
            return *known;
    }
    const qint64 points = letterPoints(text, fontOf(families, bold, italic));
    const std::lock_guard<std::mutex> lock(mutex);
    if (texts.size() >= kMaxTexts)
        texts.clear();
    texts.insert(key, points);
    return points;
}
