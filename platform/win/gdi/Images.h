#pragma once
// Image files: PNG through libpng, and BMP (device-independent bitmaps) in
// memory as the class library streams them (button glyphs in form streams).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "win/gdi/Surface.h"

namespace win {

// Writes the surface as an 8-bit RGB PNG file. Raises vcl::EFCreateError when
// the file cannot be created.
void WritePng(const Surface& Pixels, const std::string& Path);
// Reads any PNG file (alpha is composed over white). Raises vcl::EFOpenError
// when it cannot be opened and vcl::EReadError when it is not a valid PNG.
Surface ReadPng(const std::string& Path);

// BMP: ReadBmp takes a whole .bmp file (starting with "BM"), ReadDib a
// device-independent bitmap starting at its BITMAPINFOHEADER (or the old
// BITMAPCOREHEADER). Reads 1, 4, 8, 24 and 32 bits per pixel, uncompressed or
// with BI_BITFIELDS (16 and 32 bits), bottom-up or top-down. Raises
// vcl::EReadError "Bitmap image is not valid" for anything else or truncated data.
Surface ReadBmp(std::span<const std::uint8_t> Data);
Surface ReadDib(std::span<const std::uint8_t> Data);
// A whole .bmp file, bottom-up, uncompressed, BitsPerPixel 24 or 32 (others
// raise vcl::EInvalidOperation).
std::vector<std::uint8_t> WriteBmp(const Surface& Pixels, int BitsPerPixel = 24);

} // namespace win
