/*
 * Builds and queries the tables of a Wu colour quantiser. WuHistogram counts RGBA pixels into
 * cells indexed 1 to 32 per channel, and WuMoments then turns all five tables into running sums.
 * It must run once between the two and before any box query. The stat, variance and maximize
 * functions read sums over a box from eight or four corners. WuCut uses them to split one box at
 * the channel and plane with the best score, shrinking its first box in place and filling the
 * second.
 */
#include "nuvwutables.h"

#include <cstring>

namespace {

// Index 0 on each axis is never filled, so it stays zero and a lower bound of 0 reads as an empty
// sum.
const int S = NuvWuTables::Side;
const int S2 = S * S;

inline int at(int r, int g, int b) { return NuvWuTables::cell(r, g, b); }

// Sum of a cumulative table over a box (eight corners, inclusion-exclusion).
template <typename T>
T cubeSum(const box& c, const T* m)
{
    return m[at(c.r1, c.g1, c.b1)] - m[at(c.r1, c.g1, c.b0)] - m[at(c.r1, c.g0, c.b1)]
        + m[at(c.r1, c.g0, c.b0)] - m[at(c.r0, c.g1, c.b1)] + m[at(c.r0, c.g1, c.b0)]
        + m[at(c.r0, c.g0, c.b1)] - m[at(c.r0, c.g0, c.b0)];
}

// Running sum along one axis, then the planes, then the cube: each cell
// ends up holding the sum of every cell at or below it on all three axes.
template <typename T>
void accumulate(T* m)
{
    // Loops start at 1 because the zero planes stay zero. Each pass reads the cell just below,
    // which is already summed in that pass. For one pixel in cell (2,3,4), every cell with r>=2,
    // g>=3 and b>=4 ends up holding 1.
    for (int r = 1; r < S; ++r)
        for (int g = 1; g < S; ++g)
            for (int b = 1; b < S; ++b)
                m[at(r, g, b)] += m[at(r, g, b - 1)];
    for (int r = 1; r < S; ++r)
        for (int b = 1; b < S; ++b)
            for (int g = 1; g < S; ++g)
                m[at(r, g, b)] += m[at(r, g - 1, b)];
    for (int g = 1; g < S; ++g)
        for (int b = 1; b < S; ++b)
            for (int r = 1; r < S; ++r)
                m[at(r, g, b)] += m[at(r - 1, g, b)];
}

void setVolume(box& c)
{
    // Counts cells, since lower bounds are exclusive: r0=0 and r1=16 span 16 cells.
    c.vol = (c.r1 - c.r0) * (c.g1 - c.g0) * (c.b1 - c.b0);
}

} // namespace

void WuHistogram(NuvWuTables& t, int64_t count, unsigned char* idx, const unsigned char* pixels, int tlevel)
{
    // Clears the five count and moment tables; tag is not touched here.
    std::memset(t.wt, 0, sizeof t.wt);
    std::memset(t.mr, 0, sizeof t.mr);
    std::memset(t.mg, 0, sizeof t.mg);
    std::memset(t.mb, 0, sizeof t.mb);
    std::memset(t.m2, 0, sizeof t.m2);
    // idx is written as 16-bit cell numbers. The highest, at(32,32,32) = 35936, fits.
    uint16_t* cells = reinterpret_cast<uint16_t*>(idx);
    for (int64_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 4;
        // A counted pixel's cell has every index at least 1, so 0 can only mark a skipped pixel.
        if (p[3] < tlevel) {
            cells[i] = 0;
            continue;
        }
        const int r = p[0], g = p[1], b = p[2];
        // Keeps the top five bits of each channel and shifts the index up by one: 200 >> 3 = 25,
        // so channel value 200 lands at index 26.
        const int c = at((r >> 3) + 1, (g >> 3) + 1, (b >> 3) + 1);
        cells[i] = uint16_t(c);
        t.wt[c] += 1;
        t.mr[c] += r;
        t.mg[c] += g;
        t.mb[c] += b;
        // The int sum cannot overflow: at most 3 * 255 * 255 = 195075.
        t.m2[c] += double(r * r + g * g + b * b);
    }
}

void WuMoments(NuvWuTables& t)
{
    accumulate(t.wt);
    accumulate(t.mr);
    accumulate(t.mg);
    accumulate(t.mb);
    accumulate(t.m2);
}

int64_t WuCubeStat(const box& cube, const int64_t* mmt)
{
    return cubeSum(cube, mmt);
}

// Returns the four corners on the box's lower bound along dir. Added to WuTopStat at pos, they
// give the box's sum with that axis's upper bound moved to pos. For red, cubeSum with r1 = pos
// equals top plus bottom.
int64_t WuBottomStat(const box& c, int dir, const int64_t* m)
{
    switch (dir) {
    case WuRed:
        return -m[at(c.r0, c.g1, c.b1)] + m[at(c.r0, c.g1, c.b0)] + m[at(c.r0, c.g0, c.b1)]
            - m[at(c.r0, c.g0, c.b0)];
    case WuGreen:
        return -m[at(c.r1, c.g0, c.b1)] + m[at(c.r1, c.g0, c.b0)] + m[at(c.r0, c.g0, c.b1)]
            - m[at(c.r0, c.g0, c.b0)];
    default:
        return -m[at(c.r1, c.g1, c.b0)] + m[at(c.r1, c.g0, c.b0)] + m[at(c.r0, c.g1, c.b0)]
            - m[at(c.r0, c.g0, c.b0)];
    }
}

int64_t WuTopStat(const box& c, int dir, int pos, const int64_t* m)
{
    switch (dir) {
    case WuRed:
        return m[at(pos, c.g1, c.b1)] - m[at(pos, c.g1, c.b0)] - m[at(pos, c.g0, c.b1)] + m[at(pos, c.g0, c.b0)];
    case WuGreen:
        return m[at(c.r1, pos, c.b1)] - m[at(c.r1, pos, c.b0)] - m[at(c.r0, pos, c.b1)] + m[at(c.r0, pos, c.b0)];
    default:
        return m[at(c.r1, c.g1, pos)] - m[at(c.r1, c.g0, pos)] - m[at(c.r0, c.g1, pos)] + m[at(c.r0, c.g0, pos)];
    }
}

double WuVariance(const NuvWuTables& t, const box& cube)
{
    const double dr = double(cubeSum(cube, t.mr));
    const double dg = double(cubeSum(cube, t.mg));
    const double db = double(cubeSum(cube, t.mb));
    const double xx = cubeSum(cube, t.m2);
    // The sum of squares minus the squared sums over the count: the pixels' total squared distance
    // from the box's mean colour.
    return xx - (dr * dr + dg * dg + db * db) / double(cubeSum(cube, t.wt));
}

double WuMaximize(const NuvWuTables& t, const box& cube, int dir, int first, int last, int* cut,
                  int64_t wholeR, int64_t wholeG, int64_t wholeB, int64_t wholeW)
{
    const int64_t baseR = WuBottomStat(cube, dir, t.mr);
    const int64_t baseG = WuBottomStat(cube, dir, t.mg);
    const int64_t baseB = WuBottomStat(cube, dir, t.mb);
    const int64_t baseW = WuBottomStat(cube, dir, t.wt);
    // A cut scores above 0 only when it leaves pixels on both sides. With no such cut, best stays
    // 0 and cut stays -1.
    double best = 0.0;
    *cut = -1;
    // i becomes the lower part's inclusive upper bound. Stopping before last keeps the upper part
    // at least one cell wide.
    for (int i = first; i < last; ++i) {
        const int64_t lowW = baseW + WuTopStat(cube, dir, i, t.wt);
        const int64_t highW = wholeW - lowW;
        if (lowW == 0 || highW == 0)
            continue; // never split into a box without pixels
        const double lowR = double(baseR + WuTopStat(cube, dir, i, t.mr));
        const double lowG = double(baseG + WuTopStat(cube, dir, i, t.mg));
        const double lowB = double(baseB + WuTopStat(cube, dir, i, t.mb));
        const double highR = double(wholeR) - lowR;
        const double highG = double(wholeG) - lowG;
        const double highB = double(wholeB) - lowB;
        // The box's totals are fixed, so a larger sum of squared sums over counts means a smaller
        // total variance of the two parts.
        const double score = (lowR * lowR + lowG * lowG + lowB * lowB) / double(lowW)
            + (highR * highR + highG * highG + highB * highB) / double(highW);
        if (score > best) {
            best = score;
            *cut = i;
        }
    }
    return best;
}

bool WuCut(const NuvWuTables& t, box& set1, box& set2)
{
    const int64_t wholeR = cubeSum(set1, t.mr);
    const int64_t wholeG = cubeSum(set1, t.mg);
    const int64_t wholeB = cubeSum(set1, t.mb);
    const int64_t wholeW = cubeSum(set1, t.wt);
    int cutR, cutG, cutB;
    // Each axis is tried from just past its lower bound.
    const double maxR = WuMaximize(t, set1, WuRed, set1.r0 + 1, set1.r1, &cutR, wholeR, wholeG, wholeB, wholeW);
    const double maxG = WuMaximize(t, set1, WuGreen, set1.g0 + 1, set1.g1, &cutG, wholeR, wholeG, wholeB, wholeW);
    const double maxB = WuMaximize(t, set1, WuBlue, set1.b0 + 1, set1.b1, &cutB, wholeR, wholeG, wholeB, wholeW);

    int dir;
    // Ties go to red, then green. If all three scores are 0, red wins with cutR at -1, so this one
    // check covers every axis. A green or blue win has a score above 0 and therefore a cut.
    if (maxR >= maxG && maxR >= maxB) {
        dir = WuRed;
        if (cutR < 0)
            return false; // nothing to split
    } else if (maxG >= maxR && maxG >= maxB) {
        dir = WuGreen;
    } else {
        dir = WuBlue;
    }

    // set2 keeps set1's upper bounds and starts at the cut, and set1 now ends there. With r0=0,
    // r1=32 and cutR=16, set1 spans red cells 1 to 16 and set2 spans cells 17 to 32.
    set2.r1 = set1.r1;
    set2.g1 = set1.g1;
    set2.b1 = set1.b1;
    switch (dir) {
    case WuRed:
        set2.r0 = set1.r1 = cutR;
        set2.g0 = set1.g0;
        set2.b0 = set1.b0;
        break;
    case WuGreen:
        set2.g0 = set1.g1 = cutG;
        set2.r0 = set1.r0;
        set2.b0 = set1.b0;
        break;
    default:
        set2.b0 = set1.b1 = cutB;
        set2.r0 = set1.r0;
        set2.g0 = set1.g0;
        break;
    }
    // Both volumes are recomputed because both boxes' bounds changed.
    setVolume(set1);
    setVolume(set2);
    return true;
}
