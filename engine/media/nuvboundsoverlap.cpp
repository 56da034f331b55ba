#include "nuvboundsoverlap.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

const double kGone = -std::numeric_limits<double>::infinity();

// The largest bottom among the rectangles in each range of slots, a slot a
// rectangle in the order of their tops; an empty slot holds kGone.
class BottomTree
{
public:
    explicit BottomTree(int slots)
    {
        while (m_leaves < slots)
            m_leaves *= 2;
        m_max.assign(2 * m_leaves, kGone);
    }

    void set(int slot, double bottom)
    {
        int i = slot + m_leaves;
        m_max[i] = bottom;
        for (i /= 2; i > 0; i /= 2)
            m_max[i] = std::max(m_max[2 * i], m_max[2 * i + 1]);
    }

    // The first slot before end whose bottom lies below top, or -1.
    int firstBelow(int end, double top) const { return find(1, 0, m_leaves, end, top); }

private:
    int find(int node, int from, int to, int end, double top) const
    {
        if (from >= end || !(m_max[node] > top))
            return -1;
        if (to - from == 1)
            return from;
        const int mid = (from + to) / 2;
        const int left = find(2 * node, from, mid, end, top);
        return left >= 0 ? left : find(2 * node + 1, mid, to, end, top);
    }

    int m_leaves = 1;
    std::vector<double> m_max;
};

struct Event
{
    double x;
    bool opens; // closes come first where both meet, so touching is no overlap
    int index;
    bool operator<(const Event& o) const { return x != o.x ? x < o.x : opens < o.opens; }
};

} // namespace

QVector<bool> findOverlappingBounds(const QVector<QRectF>& given)
{
    QVector<QRectF> bounds(given.size());
    std::transform(given.begin(), given.end(), bounds.begin(), [](const QRectF& r) { return r.normalized(); });
    const int n = bounds.size();
    QVector<bool> overlapping(n, false);
    std::vector<int> byTop(n);
    std::iota(byTop.begin(), byTop.end(), 0);
    std::sort(byTop.begin(), byTop.end(), [&](int a, int b) { return bounds[a].top() < bounds[b].top(); });
    std::vector<int> slot(n);
    std::vector<double> tops(n);
    for (int s = 0; s < n; ++s) {
        slot[byTop[s]] = s;
        tops[s] = bounds[byTop[s]].top();
    }
    std::vector<Event> events;
    for (int i = 0; i < n; ++i) {
        const QRectF& r = bounds[i];
        if (r.width() > 0 && r.height() > 0)
            events.insert(events.end(), {{r.left(), true, i}, {r.right(), false, i}});
    }
    std::sort(events.begin(), events.end());

    // Open rectangles are kept in two trees: those already known to overlap
    // are only asked whether any reaches a newcomer, the others are taken out
    // when one does, so each is found at most once.
    BottomTree alone(n), overlapped(n);
    for (const Event& e : events) {
        const int s = slot[e.index];
        if (!e.opens) {
            alone.set(s, kGone);
            overlapped.set(s, kGone);
            continue;
        }
        const QRectF& r = bounds[e.index];
        // The open rectangles whose tops lie above this bottom.
        const int end = int(std::lower_bound(tops.begin(), tops.end(), r.bottom()) - tops.begin());
        bool hit = overlapped.firstBelow(end, r.top()) >= 0;
        for (int other; (other = alone.firstBelow(end, r.top())) >= 0;) {
            alone.set(other, kGone);
            overlapped.set(other, bounds[byTop[other]].bottom());
            overlapping[byTop[other]] = hit = true;
        }
        overlapping[e.index] = hit;
        (hit ? overlapped : alone).set(s, r.bottom());
    }
    return overlapping;
}
