#include "nuvstraightskeleton.h"

#include "nuvsegmentgrid.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kNone = std::numeric_limits<double>::quiet_NaN();
// Lines this close to facing each other head on (1 + cos of their angle)
// are one line: the stroke between them has closed.
const double kHeadOn = 1e-10;
// How far apart such lines may be along the stroke, in shares of the
// outline's size (the sine of their angle, about the root of twice kHeadOn).
const double kClosingGap = 2e-5;
// Points of events this close, in shares of the outline's size, are one
// point: what a corner running fast along a closing stroke may be off by.
const double kSamePoint = 1e-7;

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double norm(const QPointF& a)
{
    return std::sqrt(dot(a, a));
}

QPointF rotatedClockwise(const QPointF& v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return QPointF(v.x() * c + v.y() * s, -v.x() * s + v.y() * c);
}

double squaredDistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a, e = p - a;
    const double len2 = dot(d, d), along = dot(e, d);
    if (along <= 0 || !(len2 > 0))
        return dot(e, e);
    if (along >= len2)
        return dot(p - b, p - b);
    return dot(e, e) - along * along / len2;
}

} // namespace

bool NuvStraightSkeleton::Event::operator>(const Event& o) const
{
    if (t != o.t)
        return t > o.t;
    if (kind != o.kind)
        return kind > o.kind;
    if (a != o.a)
        return a > o.a;
    return b > o.b;
}

NuvStraightSkeleton::NuvStraightSkeleton(const std::vector<NuvContour>& contours, double maxInset, double fanStep)
{
    m_maxInset = std::isfinite(maxInset) ? std::max(0.0, maxInset) : 0.0;
    m_fanStep = std::isfinite(fanStep) && fanStep > 0 ? std::min(fanStep, M_PI) : M_PI;
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const NuvContour& c : contours)
        for (const QPointF& p : c) {
            x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
        }
    m_scale = x1 >= x0 ? std::max({x1 - x0, y1 - y0, 1e-300}) : 1.0;
    for (const NuvContour& c : contours)
        if (c.size() >= 3)
            addContour(c);
    if (m_maxInset > 0 && m_valid)
        run();

    // The corners still moving stop at the largest inset, their pieces with them.
    for (size_t c = 0; c < m_corners.size(); ++c) {
        Corner& corner = m_corners[c];
        if (!corner.alive)
            continue;
        corner.end = corner.origin + corner.velocity * (m_maxInset - corner.born);
        endPiece(int(c), m_maxInset);
    }
    for (Corner& corner : m_corners)
        if (corner.alive)
            corner.died = m_maxInset;
    std::vector<char> seen(m_corners.size(), 0);
    for (size_t c = 0; c < m_corners.size(); ++c) {
        if (!m_corners[c].alive || seen[c])
            continue;
        std::vector<int> loop;
        for (int k = int(c); !seen[k]; k = m_corners[k].next) {
            seen[k] = 1;
            loop.push_back(k);
        }
        m_front.push_back(std::move(loop));
    }
    sortBreaks();
    weld();
    addExtras();

    // The front must come out as clean as it went in.
    std::vector<NuvSegment> segments;
    for (const std::vector<int>& loop : m_front)
        for (size_t k = 0; k < loop.size(); ++k) {
            const int a = loop[k], b = loop[(k + 1) % loop.size()];
            if (m_corners[a].end != m_corners[b].end)
                segments.push_back({m_corners[a].end, m_corners[b].end, 0, a, b});
        }
    if (NuvSegmentGrid(segments).anyCrossing(1e-9 * m_scale))
        m_valid = false;
}

// One line per edge, one corner per point; reflex corners that turn by more
// than the fan step get a fan of lines of no length between their edges.
void NuvStraightSkeleton::addContour(const NuvContour& c)
{
    const int n = int(c.size());
    std::vector<int> edgeLine(n);
    std::vector<double> arc(n + 1, 0.0);
    for (int k = 0; k < n; ++k) {
        const QPointF d = c[(k + 1) % n] - c[k];
        const double len = norm(d);
        if (!(len > 0)) {
            m_valid = false;
            return;
        }
        const QPointF normal(-d.y() / len, d.x() / len);
        edgeLine[k] = int(m_lines.size());
        m_lines.push_back({normal, dot(normal, c[k])});
        m_lineA.push_back(c[k]);
        m_lineB.push_back(c[(k + 1) % n]);
        arc[k + 1] = arc[k] + len;
    }
    const int first = int(m_corners.size());
    for (int k = 0; k < n; ++k) {
        const int in = edgeLine[(k + n - 1) % n], out = edgeLine[k];
        const double arcIn = k == 0 ? arc[n] : arc[k], arcOut = arc[k];
        const QPointF nIn = m_lines[in].normal, nOut = m_lines[out].normal;
        const double turn = std::atan2(-crossZ(nIn, nOut), dot(nIn, nOut)); // > 0: reflex
        const int steps = turn > m_fanStep ? int(std::ceil(turn / m_fanStep)) : 1;
        int from = in;
        for (int i = 1; i < steps; ++i) {
            const QPointF normal = rotatedClockwise(nIn, turn * i / steps);
            const int line = int(m_lines.size());
            m_lines.push_back({normal, dot(normal, c[k])});
            m_lineA.push_back(c[k]);
            m_lineB.push_back(c[k]);
            addCorner(c[k], 0, from, line, i == 1 ? arcIn : arcOut, arcOut);
            from = line;
        }
        addCorner(c[k], 0, from, out, steps == 1 ? arcIn : arcOut, arcOut);
    }
    const int last = int(m_corners.size()) - 1;
    for (int k = first; k <= last; ++k) {
        m_corners[k].prev = k == first ? last : k - 1;
        m_corners[k].next = k == last ? first : k + 1;
        const QPointF nIn = m_lines[m_corners[k].inLine].normal, nOut = m_lines[m_corners[k].outLine].normal;
        const double d = 1 + dot(nIn, nOut);
        if (d < kHeadOn)
            m_valid = false; // a spike of no width
        else
            m_corners[k].velocity = (nIn + nOut) / d;
    }
}

int NuvStraightSkeleton::addCorner(const QPointF& at, double born, int inLine, int outLine, double arcIn,
                                   double arcOut)
{
    Corner c;
    c.origin = c.end = at;
    c.born = c.died = born;
    c.inLine = inLine;
    c.outLine = outLine;
    c.arcIn = arcIn;
    c.arcOut = arcOut;
    m_corners.push_back(std::move(c));
    m_pieceStart.push_back(kNone);
    m_firstCandidate.push_back(0);
    m_lastCandidate.push_back(0);
    if (outLine >= int(m_lineFirst.size()))
        m_lineFirst.resize(outLine + 1, -1);
    m_nextOnLine.push_back(m_lineFirst[outLine]);
    m_lineFirst[outLine] = int(m_corners.size()) - 1;
    return int(m_corners.size()) - 1;
}

QPointF NuvStraightSkeleton::direction(int line) const
{
    const QPointF n = m_lines[line].normal;
    return QPointF(n.y(), -n.x());
}

QPointF NuvStraightSkeleton::pointAt(int corner, double t) const
{
    const Corner& c = m_corners[corner];
    if (t >= c.died && (!c.alive || c.died == m_maxInset))
        return c.end;
    for (const auto& pin : c.pins)
        if (pin.first == t)
            return pin.second;
    return c.origin + c.velocity * (t - c.born);
}

double NuvStraightSkeleton::arcAt(const Piece& piece, const QPointF& p, double t) const
{
    const QPointF a = pointAt(piece.from, t), b = pointAt(piece.to, t), d = direction(piece.line);
    const double len = dot(d, b - a);
    const double s = len > 0 ? std::max(0.0, std::min(1.0, dot(d, p - a) / len)) : 0.5;
    const double from = m_corners[piece.from].arcOut, to = m_corners[piece.to].arcIn;
    return from + s * (to - from);
}

// Events at one place and time (the corners of several strokes closing at
// once) share one point and one inset exactly, so their pieces meet there.
// The inset goes back no further than earliest.
double NuvStraightSkeleton::snap(double t, QPointF& p, double earliest)
{
    const double tolerance = 1e-9 * m_scale;
    for (auto it = m_recent.rbegin(); it != m_recent.rend() && it->first >= t - tolerance; ++it)
        if (std::abs(it->second.x() - p.x()) <= tolerance && std::abs(it->second.y() - p.y()) <= tolerance) {
            p = it->second;
            return std::max(it->first, earliest);
        }
    m_recent.emplace_back(t, p);
    return t;
}

QPointF NuvStraightSkeleton::snapped(double t, const QPointF& p)
{
    QPointF q = p;
    snap(t, q, t);
    return q;
}

void NuvStraightSkeleton::push(const Event& e)
{
    m_events.push_back(e);
    std::push_heap(m_events.begin(), m_events.end(), std::greater<Event>());
}

void NuvStraightSkeleton::run()
{
    fileLines();
    m_corners.reserve(4 * m_corners.size());
    m_pieceStart.reserve(m_corners.capacity());
    m_firstCandidate.reserve(m_corners.capacity());
    m_lastCandidate.reserve(m_corners.capacity());
    m_pieces.reserve(3 * m_corners.size());
    m_breaks.reserve(6 * m_corners.size());
    m_events.reserve(2 * m_corners.size());
    for (size_t c = 0; c < m_corners.size(); ++c)
        startPiece(int(c), 0);
    auto reflex = [this](size_t c) {
        return crossZ(m_lines[m_corners[c].inLine].normal, m_lines[m_corners[c].outLine].normal) < 0;
    };
    for (size_t c = 0; c < m_corners.size(); ++c)
        schedulePiece(int(c));
    // The corners of a fan start in one place and look for lines together.
    for (size_t c = 0; c < m_corners.size();) {
        size_t end = c + 1;
        if (reflex(c)) {
            while (end < m_corners.size() && reflex(end) && m_corners[end].origin == m_corners[c].origin)
                ++end;
            scheduleSplits(int(c), int(end - c));
        }
        c = end;
    }
    // Every event ends at least one corner for good or splits the front at
    // a reflex corner; far more of them means the front went astray.
    size_t budget = 64 * m_corners.size() + 1024;
    double last = 0;
    while (!m_events.empty()) {
        std::pop_heap(m_events.begin(), m_events.end(), std::greater<Event>());
        Event e = m_events.back();
        m_events.pop_back();
        if (!(e.t < m_maxInset))
            break;
        // Events a rounding error apart happen at once, so the corners they
        // touch get one break, not two a hair apart; unless a corner that
        // runs fast would move by more than a rounding error meanwhile.
        if (e.t - last <= 1e-12 * m_scale) {
            double fastest = norm(m_corners[e.a].velocity);
            if (e.kind == 0)
                fastest = std::max(fastest, norm(m_corners[e.b].velocity));
            else
                for (int k = m_lineFirst[e.b]; k >= 0; k = m_nextOnLine[k])
                    if (m_corners[k].alive)
                        fastest = std::max({fastest, norm(m_corners[k].velocity),
                                            norm(m_corners[m_corners[k].next].velocity)});
            if ((e.t - last) * fastest <= 1e-12 * m_scale)
                e.t = last;
        }
        last = e.t;
        const bool happened = e.kind == 0 ? edgeEvent(e.a, e.b, e.t) : splitEvent(e.a, e.b, e.t);
        if (!happened && e.kind == 1 && m_corners[e.a].alive)
            scheduleNextSplit(e.a);
        if (happened && --budget == 0) {
            m_valid = false;
            break;
        }
    }
    m_events.clear();
}

void NuvStraightSkeleton::fileLines()
{
    m_lineSegments.clear();
    for (size_t l = 0; l < m_lines.size(); ++l)
        m_lineSegments.push_back({m_lineA[l], m_lineB[l], int(l), -1, -1});
    m_lineGrid = std::make_unique<NuvSegmentGrid>(m_lineSegments);
}

void NuvStraightSkeleton::startPiece(int from, double t)
{
    m_pieceStart[from] = t;
}

void NuvStraightSkeleton::endPiece(int from, double t)
{
    const double start = m_pieceStart[from];
    if (std::isnan(start))
        return;
    m_pieceStart[from] = kNone;
    const int to = m_corners[from].next;
    if (t > start)
        m_pieces.push_back({m_corners[from].outLine, from, to, start, t, {}, {}});
    m_breaks.emplace_back(from, t);
    m_breaks.emplace_back(to, t);
}

void NuvStraightSkeleton::retire(int corner, double t, const QPointF& at)
{
    endPiece(m_corners[corner].prev, t);
    endPiece(corner, t);
    Corner& c = m_corners[corner];
    c.alive = false;
    c.died = t;
    c.end = at;
}

// When the piece from a corner to the next shrinks to nothing.
void NuvStraightSkeleton::schedulePiece(int from)
{
    const Corner &a = m_corners[from], &b = m_corners[a.next];
    const QPointF d = direction(a.outLine);
    const double now = std::max(a.born, b.born);
    const double len = dot(d, (b.origin + b.velocity * (now - b.born)) - (a.origin + a.velocity * (now - a.born)));
    const double rate = dot(d, b.velocity - a.velocity);
    if (!(rate < 0))
        return;
    const double at = now + std::max(0.0, len) / -rate;
    if (at < m_maxInset)
        push({at, 0, from, a.next});
}

// The lines reflex corners would run into before the largest inset (a run
// of corners that start in one place and at one inset, as a fan's do). Only
// the soonest is waited for: whether its piece is still there to meet is
// decided when the time comes, and if not, the next one is.
void NuvStraightSkeleton::scheduleSplits(int first, int count)
{
    const QPointF origin = m_corners[first].origin;
    const double born = m_corners[first].born;
    // A piece of a line at inset t lies within 1.5 t of its own edge: its
    // ends move along the edge no faster than their turn allows, and only
    // corners turning by less than the fan step move outwards.
    const double reach = 1.5 * m_maxInset + 1e-9 * m_scale;
    QRectF box(origin, origin);
    for (int k = first; k < first + count; ++k)
        box |= QRectF(origin, origin + m_corners[k].velocity * (m_maxInset - born)).normalized();
    box.adjust(-reach, -reach, reach, reach);
    const double ahead = 1e-12 * m_scale;
    if (m_found.size() < size_t(count))
        m_found.resize(size_t(count));
    for (int k = 0; k < count; ++k)
        m_found[size_t(k)].clear();
    m_lineGrid->inBox(box, [&](int line) {
        const Line& l = m_lines[line];
        const double gap = dot(l.normal, origin) - l.offset - born; // ahead of the line
        if (!(gap > ahead))
            return;
        for (int k = 0; k < count; ++k) {
            const Corner& c = m_corners[first + k];
            const double closing = 1 - dot(l.normal, c.velocity);
            if (line == c.inLine || line == c.outLine || !(closing > 0) || !(gap < (m_maxInset - born) * closing))
                continue;
            const double t = born + gap / closing;
            const double near = 1.5 * t + 1e-9 * m_scale;
            if (squaredDistanceToSegment(origin + c.velocity * (t - born), m_lineA[line], m_lineB[line]) <= near * near)
                m_found[size_t(k)].emplace_back(t, line);
        }
    });
    for (int k = 0; k < count; ++k) {
        m_firstCandidate[first + k] = m_candidates.size();
        m_candidates.insert(m_candidates.end(), m_found[size_t(k)].begin(), m_found[size_t(k)].end());
        m_lastCandidate[first + k] = m_candidates.size();
        scheduleNextSplit(first + k);
    }
}

// The soonest of the corner's lines not tried yet (few are ever tried).
void NuvStraightSkeleton::scheduleNextSplit(int corner)
{
    const size_t first = m_firstCandidate[corner], last = m_lastCandidate[corner];
    size_t soonest = last;
    for (size_t k = first; k < last; ++k)
        if (m_candidates[k].first < m_maxInset && (soonest == last || m_candidates[k] < m_candidates[soonest]))
            soonest = k;
    if (soonest < last) {
        push({m_candidates[soonest].first, 1, corner, m_candidates[soonest].second});
        m_candidates[soonest].first = m_maxInset; // tried
    }
}

bool NuvStraightSkeleton::edgeEvent(int a, int b, double t)
{
    if (!m_corners[a].alive || !m_corners[b].alive || m_corners[a].next != b)
        return false;
    const int prev = m_corners[a].prev, next = m_corners[b].next;
    if (next == a || next == prev) { // the loop's last three corners meet
        collapseLoop(a, t);
        return true;
    }
    QPointF p = (pointAt(a, t) + pointAt(b, t)) / 2;
    t = snap(t, p, std::max(m_corners[a].born, m_corners[b].born));
    retire(a, t, p);
    retire(b, t, p);
    const int c = addCorner(p, t, m_corners[a].inLine, m_corners[b].outLine, m_corners[a].arcIn, m_corners[b].arcOut);
    link(prev, c, next);
    startPiece(prev, t);
    startPiece(c, t);
    settle(c, t);
    return true;
}

bool NuvStraightSkeleton::splitEvent(int corner, int line, double t)
{
    if (!m_corners[corner].alive)
        return false;
    QPointF p = pointAt(corner, t);
    const QPointF d = direction(line);
    const double tolerance = 1e-9 * m_scale;
    // The piece of the line the corner meets, if it is still there.
    int a = -1;
    double la = 0, lb = 0, lp = dot(d, p);
    for (int k = m_lineFirst[line]; k >= 0; k = m_nextOnLine[k]) {
        const Corner& from = m_corners[k];
        if (!from.alive || k == corner || from.next == corner)
            continue;
        la = dot(d, pointAt(k, t));
        lb = dot(d, pointAt(from.next, t));
        if (lp >= la - tolerance && lp <= lb + tolerance) {
            a = k;
            break;
        }
    }
    if (a < 0)
        return false;
    const int b = m_corners[a].next, before = m_corners[corner].prev, after = m_corners[corner].next;
    // Meeting one of the piece's ends, the corner meets that corner: the
    // two swap their second lines.
    // A corner between lines nearly head on runs fast, and its place is only
    // known to within its run times its speed squared times a rounding error.
    auto uncertain = [&](int k) {
        const Corner& c = m_corners[k];
        const double speed = norm(c.velocity);
        return 1e-15 * speed * speed * speed * (t - c.born);
    };
    const double close = kSamePoint * m_scale + std::max(uncertain(a), uncertain(b));
    // Meeting its own neighbour there, the piece between the two is what
    // closes: that is the neighbour's event, due at once.
    if ((lp - la <= close && a == after) || (lb - lp <= close && b == before))
        return false;
    const int meets = lp - la <= close ? a : lb - lp <= close ? b : -1;
    t = snap(t, p, std::max({m_corners[corner].born, m_corners[a].born, m_corners[b].born}));
    retire(corner, t, p);
    const Corner& v = m_corners[corner];
    const int inLine = v.inLine, outLine = v.outLine;
    const double arcIn = v.arcIn, arcOut = v.arcOut;
    if (meets >= 0) {
        const Corner& m = m_corners[meets];
        const int mPrev = m.prev, mNext = m.next, mIn = m.inLine, mOut = m.outLine;
        const double mArcIn = m.arcIn, mArcOut = m.arcOut;
        retire(meets, t, p);
        const int v1 = addCorner(p, t, inLine, mOut, arcIn, mArcOut);
        const int v2 = addCorner(p, t, mIn, outLine, mArcIn, arcOut);
        splitFront(before, v1, mNext, mPrev, v2, after, t);
        return true;
    }
    const double s = lb - la > tolerance ? std::max(0.0, std::min(1.0, (lp - la) / (lb - la))) : 0.5;
    const double arcHit = m_corners[a].arcOut + s * (m_corners[b].arcIn - m_corners[a].arcOut);
    endPiece(a, t);
    const int v1 = addCorner(p, t, inLine, line, arcIn, arcHit);
    const int v2 = addCorner(p, t, line, outLine, arcHit, arcOut);
    splitFront(before, v1, b, a, v2, after, t);
    return true;
}

// The front parts in two at a split: before -> v1 -> next1 and
// prev2 -> v2 -> after, pieces starting on both sides of each new corner.
void NuvStraightSkeleton::splitFront(int before, int v1, int next1, int prev2, int v2, int after, double t)
{
    link(before, v1, next1);
    link(prev2, v2, after);
    for (int from : {before, v1, prev2, v2})
        startPiece(from, t);
    settle(v1, t);
    settle(v2, t);
}

void NuvStraightSkeleton::link(int prev, int corner, int next)
{
    m_corners[prev].next = corner;
    m_corners[corner].prev = prev;
    m_corners[corner].next = next;
    m_corners[next].prev = corner;
}

// Sets a new corner moving, or ends what cannot move on: a loop of two
// corners, or a corner between lines that face each other head on, which
// closes the stroke between them up to the nearer neighbour at once.
void NuvStraightSkeleton::settle(int corner, double t)
{
    std::vector<int> work{corner};
    while (!work.empty()) {
        const int x = work.back();
        work.pop_back();
        if (!m_corners[x].alive)
            continue;
        const int prev = m_corners[x].prev, next = m_corners[x].next;
        if (next == x || next == prev) {
            collapseLoop(x, t);
            continue;
        }
        const QPointF nIn = m_lines[m_corners[x].inLine].normal, nOut = m_lines[m_corners[x].outLine].normal;
        const double d = 1 + dot(nIn, nOut);
        if (d >= kHeadOn) {
            m_corners[x].velocity = (nIn + nOut) / d;
            schedulePiece(prev);
            schedulePiece(x);
            if (crossZ(nIn, nOut) < 0)
                scheduleSplits(x, 1);
            continue;
        }
        const QPointF at = m_corners[x].origin, toPrev = pointAt(prev, t), toNext = pointAt(next, t);
        const bool withPrev = norm(toPrev - at) <= norm(toNext - at);
        const int other = withPrev ? prev : next;
        const QPointF there = snapped(t, withPrev ? toPrev : toNext);
        const int before = withPrev ? m_corners[prev].prev : prev, after = withPrev ? next : m_corners[next].next;
        retire(x, t, at);
        retire(other, t, there);
        m_closings.emplace_back(other, withPrev ? m_corners[x].outLine : m_corners[x].inLine);
        const Corner &first = m_corners[withPrev ? other : x], &second = m_corners[withPrev ? x : other];
        const int merged = addCorner(there, t, first.inLine, second.outLine, first.arcIn, second.arcOut);
        link(before, merged, after);
        startPiece(before, t);
        startPiece(merged, t);
        work.push_back(merged);
    }
}

// The last corners of a loop end together: two where the stroke between
// them closed along a line, more in one point.
void NuvStraightSkeleton::collapseLoop(int corner, double t)
{
    std::vector<int> loop;
    int k = corner;
    do {
        loop.push_back(k);
        k = m_corners[k].next;
    } while (k != corner && loop.size() <= m_corners.size());
    double earliest = 0;
    QPointF middle;
    for (int c : loop) {
        earliest = std::max(earliest, m_corners[c].born);
        middle += pointAt(c, t) / double(loop.size());
    }
    t = snap(t, middle, earliest);
    std::vector<QPointF> at;
    for (int c : loop)
        at.push_back(snapped(t, pointAt(c, t)));
    // Two corners end apart where a stroke closed along a line.
    if (loop.size() > 2 || norm(at.front() - at.back()) <= kSamePoint * m_scale)
        std::fill(at.begin(), at.end(), middle);
    for (size_t i = 0; i < loop.size(); ++i)
        retire(loop[i], t, at[i]);
}

// Each corner's breaks came in order of time: they need only be grouped by
// corner.
void NuvStraightSkeleton::sortBreaks()
{
    for (const auto& b : m_breaks)
        ++m_corners[b.first].breakCount;
    int at = 0;
    for (Corner& c : m_corners) {
        c.firstBreak = at;
        at += c.breakCount;
        c.breakCount = 0;
    }
    m_breakTimes.resize(m_breaks.size());
    for (const auto& [corner, t] : m_breaks) {
        Corner& c = m_corners[corner];
        double* times = m_breakTimes.data() + c.firstBreak;
        if (c.breakCount == 0 || times[c.breakCount - 1] != t)
            times[c.breakCount++] = t;
    }
    std::vector<std::pair<int, double>>().swap(m_breaks);
}

// Where events meet in one place at one time, every corner there takes the
// very same point, so the pieces ending and starting there share corners.
void NuvStraightSkeleton::weld()
{
    struct Mark
    {
        double t;
        QPointF p;
        int corner;
        int kind; // 0 born, 1 died, 2 a break
    };
    std::vector<Mark> marks;
    for (size_t c = 0; c < m_corners.size(); ++c) {
        const Corner& corner = m_corners[c];
        if (corner.born > 0)
            marks.push_back({corner.born, corner.origin, int(c), 0});
        if (!corner.alive)
            marks.push_back({corner.died, corner.end, int(c), 1});
        for (const double *t = breaks(corner), *end = t + corner.breakCount; t != end; ++t)
            if (*t > corner.born && *t < corner.died)
                marks.push_back({*t, pointAt(int(c), *t), int(c), 2});
    }
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.t < b.t; });
    const double tolerance = 1e-9 * m_scale;
    m_eventPoints.clear();
    for (size_t i = 0; i < marks.size(); ++i) {
        Mark& m = marks[i];
        for (size_t j = i; j-- > 0 && marks[j].t >= m.t - tolerance;)
            if (std::abs(marks[j].p.x() - m.p.x()) <= tolerance && std::abs(marks[j].p.y() - m.p.y()) <= tolerance) {
                m.p = marks[j].p;
                break;
            }
        Corner& c = m_corners[m.corner];
        if (m.kind == 0)
            c.origin = m.p;
        else if (m.kind == 1)
            c.end = m.p;
        else if (m.p != pointAt(m.corner, m.t))
            c.pins.emplace_back(m.t, m.p);
        if (m.kind != 2)
            m_eventPoints.push_back({m.t, m.p, -1});
    }
}

// Where a piece starts or ends part of the way along another piece's bottom
// or top edge, that edge gets the point too, so the trapezoids meet corner
// to corner.
void NuvStraightSkeleton::addExtras()
{
    using Mark = EventPoint;
    std::vector<Mark>& marks = m_eventPoints;
    for (const auto& [corner, line] : m_closings) {
        const Mark m{m_corners[corner].died, m_corners[corner].end, line};
        marks.insert(std::upper_bound(marks.begin(), marks.end(), m), m);
    }
    if (marks.empty())
        return;
    const double tolerance = 1e-9 * m_scale;
    auto extrasAt = [&](const Piece& piece, double t, std::vector<QPointF>& out) {
        const QPointF a = pointAt(piece.from, t), b = pointAt(piece.to, t);
        const QPointF ab = b - a;
        const double len = norm(ab);
        if (!(len > 2 * tolerance))
            return;
        std::vector<std::pair<double, QPointF>> found;
        for (auto it = std::lower_bound(marks.begin(), marks.end(), Mark{t - tolerance, {}, -1});
             it != marks.end() && it->t <= t + tolerance; ++it) {
            const double along = dot(it->p - a, ab) / len;
            const double off = it->line == piece.line ? kClosingGap * m_scale : tolerance;
            if (along > tolerance && along < len - tolerance && std::abs(crossZ(ab, it->p - a)) / len <= off)
                found.emplace_back(along, it->p);
        }
        std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& f : found)
            if (out.empty() || norm(out.back() - f.second) > tolerance)
                out.push_back(f.second);
    };
    for (Piece& piece : m_pieces) {
        if (piece.start > 0)
            extrasAt(piece, piece.start, piece.startExtras);
        extrasAt(piece, piece.stop, piece.stopExtras);
    }
}
