#pragma once
// Palette, transparency and LZW coder state shared by the colour reduction,
// the GIF writer and the animated-PNG reader.
//
// Every function of those three families has an overload that takes a
// NuvGifState; the overloads without one work on g_gifState, which the
// process-wide names below (tlevel, pal, palsize, ...) refer to. Code that may
// run beside another export (the worker thread, a still export on the GUI
// thread) should keep a NuvGifState of its own for the whole reduce-and-write.
#include "nuvui_global.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

struct NUVUI_EXPORT NuvGifState
{
    // Inputs of the colour reduction.
    int tlevel = 128;        // alpha below this is transparent
    int bcolor = -1;         // -1 keeps transparency; else blend onto back_*
    int back_r = 0, back_g = 0, back_b = 0;
    int keep_original = 1;   // while set, only colour types 2, 4 and 6 are reduced

    // Palette: output of the reduction and of the PNG reader, input of the writer.
    unsigned char pal[256][3] = {};
    int palsize = 0;
    int trns_idx = -1;       // 0 when entry 0 is transparent, -1 when none is

    // Transparency read from a PNG's tRNS chunk.
    unsigned char trns[256] = {};
    int trnssize = 0;
    unsigned short trns1 = 0, trns2 = 0, trns3 = 0;

    // LZW coder: bit accumulator and one sub-block (count byte + 255 data bytes).
    uint32_t accum = 0;
    int bits = 0;
    int codesize = 0;
    unsigned char buf[260] = {};
};

// The default state and the process-wide names that refer into it.
NUVUI_EXPORT extern NuvGifState g_gifState;
NUVUI_EXPORT extern int& tlevel;
NUVUI_EXPORT extern int& bcolor;
NUVUI_EXPORT extern int& back_r;
NUVUI_EXPORT extern int& back_g;
NUVUI_EXPORT extern int& back_b;
NUVUI_EXPORT extern int& keep_original;
NUVUI_EXPORT extern unsigned char (&pal)[256][3];
NUVUI_EXPORT extern int& palsize;
NUVUI_EXPORT extern int& trns_idx;
NUVUI_EXPORT extern unsigned char (&trns)[256];
NUVUI_EXPORT extern int& trnssize;
NUVUI_EXPORT extern unsigned short& trns1;
NUVUI_EXPORT extern unsigned short& trns2;
NUVUI_EXPORT extern unsigned short& trns3;
NUVUI_EXPORT extern uint32_t& accum;
NUVUI_EXPORT extern int& bits;
NUVUI_EXPORT extern int& codesize;
NUVUI_EXPORT extern unsigned char (&buf)[260];

// Buffers of these C-style interfaces come from malloc and go back to free.
struct NuvFreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using NuvMallocPtr = std::unique_ptr<T[], NuvFreeDeleter>;

// Bytes of width x height x frames x bytesPerPixel, computed in 64 bits.
// False (and *bytes 0) when a factor is not positive, the product overflows
// or it exceeds limit.
NUVUI_EXPORT bool nuvFrameBytes(int width, int height, int frames, int bytesPerPixel,
                                uint64_t limit, size_t* bytes);
