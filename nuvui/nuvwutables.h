#pragma once
// Xiaolin Wu's variance-minimising colour quantiser (Graphics Gems II, 1991):
// a 32 x 32 x 32 histogram of 5-bit colour cells turned into cumulative
// moments, so that the sums over any box of cells take eight lookups.
#include "nuvui_global.h"

#include <cstdint>

// A box of cells: lower bounds exclusive, upper bounds inclusive (0 to 32).
struct box
{
    int r0, r1;
    int g0, g1;
    int b0, b1;
    int vol;
};

// The histogram and its moments; one per reduction, never shared. Sums are
// 64-bit so that many frames of large images cannot wrap them.
struct NUVUI_EXPORT NuvWuTables
{
    static const int Side = 33;
    static const int Cells = Side * Side * Side;

    int64_t wt[Cells];
    int64_t mr[Cells];
    int64_t mg[Cells];
    int64_t mb[Cells];
    double m2[Cells];
    unsigned char tag[Cells];

    static int cell(int r, int g, int b) { return r * Side * Side + g * Side + b; }
};

enum { WuBlue = 0, WuGreen = 1, WuRed = 2 };

// Fills the histogram from RGBA pixels; each pixel's 16-bit cell number goes
// to idx (2 bytes per pixel), 0 for pixels with alpha below tlevel.
NUVUI_EXPORT void WuHistogram(NuvWuTables& t, int64_t count, unsigned char* idx,
                              const unsigned char* pixels, int tlevel);
NUVUI_EXPORT void WuMoments(NuvWuTables& t);
NUVUI_EXPORT int64_t WuCubeStat(const box& cube, const int64_t* mmt);
NUVUI_EXPORT int64_t WuBottomStat(const box& cube, int dir, const int64_t* mmt);
NUVUI_EXPORT int64_t WuTopStat(const box& cube, int dir, int pos, const int64_t* mmt);
NUVUI_EXPORT double WuVariance(const NuvWuTables& t, const box& cube);
NUVUI_EXPORT double WuMaximize(const NuvWuTables& t, const box& cube, int dir, int first, int last, int* cut,
                               int64_t wholeR, int64_t wholeG, int64_t wholeB, int64_t wholeW);
NUVUI_EXPORT bool WuCut(const NuvWuTables& t, box& set1, box& set2);
