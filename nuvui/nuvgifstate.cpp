/*
 * Defines the single default NuvGifState and binds each process-wide name to its matching member,
 * so writing through a name or through g_gifState reaches the same storage.
 */
#include "nuvgifstate.h"

NuvGifState g_gifState;

int& tlevel = g_gifState.tlevel;
int& bcolor = g_gifState.bcolor;
int& back_r = g_gifState.back_r;
int& back_g = g_gifState.back_g;
int& back_b = g_gifState.back_b;
int& keep_original = g_gifState.keep_original;
unsigned char (&pal)[256][3] = g_gifState.pal;
int& palsize = g_gifState.palsize;
int& trns_idx = g_gifState.trns_idx;
unsigned char (&trns)[256] = g_gifState.trns;
int& trnssize = g_gifState.trnssize;
unsigned short& trns1 = g_gifState.trns1;
unsigned short& trns2 = g_gifState.trns2;
unsigned short& trns3 = g_gifState.trns3;
uint32_t& accum = g_gifState.accum;
int& bits = g_gifState.bits;
int& codesize = g_gifState.codesize;
unsigned char (&buf)[260] = g_gifState.buf;

bool nuvFrameBytes(int width, int height, int frames, int bytesPerPixel, uint64_t limit, size_t* bytes)
{
    *bytes = 0;
    // Any zero or negative factor fails and leaves *bytes at 0.
    if (width <= 0 || height <= 0 || frames <= 0 || bytesPerPixel <= 0)
        return false;
    // Each factor is below 2^31, so two products in 64 bits cannot wrap; the
    // third is checked by division.
    const uint64_t area = uint64_t(width) * uint64_t(height);
    const uint64_t perFrame = area * uint64_t(bytesPerPixel);
    if (perFrame / uint64_t(bytesPerPixel) != area)
        return false;
    if (perFrame > UINT64_MAX / uint64_t(frames))
        return false;
    const uint64_t total = perFrame * uint64_t(frames);
    // Example: 640 x 480 x 10 frames x 1 byte gives 3,072,000, accepted only when limit is at
    // least that; the SIZE_MAX test matters where size_t is 32 bits.
    if (total > limit || total > uint64_t(SIZE_MAX))
        return false;
    *bytes = size_t(total);
    return true;
}
