#pragma once
// Reader of PNG and animated PNG files into fully composed RGBA frames.
#include "nuvgifstate.h"

#include <cstdio>
#include <zlib.h>

// Largest canvas memory the reader takes: width x height x (frames + 1) x 4.
const uint64_t NuvApngMaxCanvasBytes = uint64_t(1) << 31;

NUVUI_EXPORT extern const unsigned char png_sign[8];
NUVUI_EXPORT extern const unsigned char mask1[8], shift1[8];
NUVUI_EXPORT extern const unsigned char mask2[4], shift2[4];
NUVUI_EXPORT extern const unsigned char mask4[2], shift4[2];

// Reads the file at path. Out: the canvas size, the PNG colour type, the
// number of frames (1 without acTL) and of plays (0 = for ever), per frame
// one canvas of 8-bit grey levels or palette indices (colour types 0 and 3)
// and one RGBA canvas, and the delays in hundredths of a second. Sets
// st.pal, st.palsize, st.trns*, st.trns_idx and st.keep_original.
// Returns 0, or 1 for a file that cannot be read or is malformed: frames
// outside the canvas, more frames than announced, oversized or truncated
// data, unknown filters or pixel formats, interlaced images; a failed read
// reports no frames (frame count 0). The caller owns
// the three buffers and frees them with free() on failure as well; they are
// null when the header was never read.
NUVUI_EXPORT int LoadAPNG(NuvGifState& st, const char* path, int* width, int* height, int* colorType,
                          int* frameCount, int* loopCount, unsigned char** indexFrames, unsigned char** rgbaFrames,
                          unsigned short** delays);
NUVUI_EXPORT int LoadAPNG(const char* path, int* width, int* height, int* colorType, int* frameCount,
                          int* loopCount, unsigned char** indexFrames, unsigned char** rgbaFrames,
                          unsigned short** delays);

// Big-endian numbers from a file (result 0, or 1 at the end of the file) and
// from memory.
NUVUI_EXPORT int read32(unsigned int* value, FILE* f);
NUVUI_EXPORT int read16(unsigned short* value, FILE* f);
NUVUI_EXPORT unsigned short readshort(const unsigned char* p);

// Inflates one frame's data into out and undoes the row filters in place.
// Returns 0, or 1 when the data is corrupt, shorter than rows x (rowBytes + 1)
// or uses an unknown filter.
NUVUI_EXPORT int unpack(z_stream* zs, unsigned char* out, size_t outSize, unsigned char* data, size_t dataSize,
                        int rows, size_t rowBytes, int bytesPerPixel);

NUVUI_EXPORT void read_sub_row(unsigned char* row, size_t rowBytes, int bpp);
NUVUI_EXPORT void read_up_row(unsigned char* row, const unsigned char* prev, size_t rowBytes, int bpp);
NUVUI_EXPORT void read_average_row(unsigned char* row, const unsigned char* prev, size_t rowBytes, int bpp);
NUVUI_EXPORT void read_paeth_row(unsigned char* row, const unsigned char* prev, size_t rowBytes, int bpp);

// Composers: draw one unfiltered frame (rows of rowStride bytes) onto the
// canvases at the frame's position, by blend operation (0 source, 1 over).
// compose0 grey, compose2 truecolour, compose3 palette, compose4 grey with
// alpha, compose6 truecolour with alpha; the index canvas is written by
// compose0 and compose3 only.
using NuvComposer = void(NuvGifState& st, unsigned char* rgba, size_t rgbaStride, unsigned char* idx,
                         size_t idxStride, const unsigned char* rows, size_t rowStride, int w, int h, int blend,
                         int depth);
NUVUI_EXPORT NuvComposer compose0, compose2, compose3, compose4, compose6;
