#pragma once
// Animated GIF89a writer for frames already reduced to one shared palette.
#include "nuvgifstate.h"

#include <cstdint>
#include <cstdio>

// Writes count frames of width x height palette indices (one byte per pixel,
// frames one after the other) with st.pal, st.palsize and st.trns_idx. Every
// frame shows for delay hundredths of a second; loops < 0 writes no loop
// block, 0 loops for ever, n repeats n times. The frame buffer is changed
// (areas a frame disposes of are filled with the transparent index).
// Returns 0, or 1 on failure; a file that could not be written completely
// is removed.
NUVUI_EXPORT int SaveAGIF(NuvGifState& st, const char* path, unsigned char* frames, int delay, int width,
                          int height, int count, int loops);
// The same GIF written to an open stream, which stays open.
NUVUI_EXPORT int SaveAGIF(NuvGifState& st, FILE* file, unsigned char* frames, int delay, int width, int height,
                          int count, int loops);
NUVUI_EXPORT int SaveAGIF(const char* path, unsigned char* frames, int delay, int width, int height, int count,
                          int loops);

// One image's LZW data: the code size byte, the sub-blocks, the terminator.
// Returns 0, or 1 when a write fails.
NUVUI_EXPORT int EncodeLZW(NuvGifState& st, const unsigned char* pixels, int64_t count, FILE* file,
                           unsigned char minCodeSize);
NUVUI_EXPORT int EncodeLZW(const unsigned char* pixels, int64_t count, FILE* file, unsigned char minCodeSize);

// Packs one code at st.codesize bits and writes each full sub-block.
NUVUI_EXPORT int outcode(NuvGifState& st, unsigned int code, FILE* file);
NUVUI_EXPORT int outcode(unsigned int code, FILE* file);
