#pragma once
#include <QtGlobal>
#include <cstdint>

// A block of 32-bit pixels in memory, as the bilinear scaler reads and
// writes it.
struct PicRegion
{
    quint32* pixels = nullptr; // first pixel
    intptr_t byteWidth = 0;    // bytes from one row to the next
    intptr_t width = 0;        // in pixels
    intptr_t height = 0;
};

// Fills dst with src scaled bilinearly (16.16 fixed point, pixel centres
// aligned). Neighbours outside src repeat the nearest edge pixel with alpha 0,
// so edges fade out instead of smearing. Empty regions leave dst unchanged.
void PicZoom_Bilinear_Common(const PicRegion& dst, const PicRegion& src);
