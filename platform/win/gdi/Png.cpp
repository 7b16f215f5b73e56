/*
 * Converts between 32-bit surfaces and RGB PNG files with libpng's simplified API, going through a
 * packed buffer of three bytes per pixel, red first, in both directions. The top byte of a surface
 * pixel is dropped on writing and zero after reading. Every libpng failure leaves as an exception
 * that names the path.
 */
#include <png.h>

#include <cstring>
#include <vector>

#include "rtl/Exceptions.h"
#include "win/gdi/Images.h"

namespace win {

void WritePng(const Surface& Pixels, const std::string& Path) {
    png_image Image;
    // Zeroing also nulls the internal pointer that png_image_free looks at, which matters when an
    // empty surface fails before libpng has run.
    std::memset(&Image, 0, sizeof Image);
    Image.version = PNG_IMAGE_VERSION;
    Image.width = static_cast<png_uint_32>(Pixels.Width());
    Image.height = static_cast<png_uint_32>(Pixels.Height());
    Image.format = PNG_FORMAT_RGB;
    // The cast makes the whole product size_t: 30000 x 30000 x 3 would overflow an int.
    std::vector<std::uint8_t> Rgb(static_cast<std::size_t>(Pixels.Width()) * Pixels.Height() * 3);
    std::uint8_t* Out = Rgb.data();
    for (int Y = 0; Y < Pixels.Height(); ++Y) {
        const std::uint32_t* Row = Pixels.Row(Y);
        for (int X = 0; X < Pixels.Width(); ++X) {
            *Out++ = static_cast<std::uint8_t>(Row[X] >> 16);
            *Out++ = static_cast<std::uint8_t>(Row[X] >> 8);
            *Out++ = static_cast<std::uint8_t>(Row[X]);
        }
    }
    if (Pixels.IsEmpty() ||
        !png_image_write_to_file(&Image, Path.c_str(), 0, Rgb.data(), 0, nullptr)) {
        png_image_free(&Image);
        throw vcl::EFCreateError("Cannot create file \"" + Path + "\"");
    }
}

Surface ReadPng(const std::string& Path) {
    if (FILE* F = std::fopen(Path.c_str(), "rb"))
        std::fclose(F);
    else
        throw vcl::EFOpenError("Cannot open file \"" + Path + "\"");
    png_image Image;
    std::memset(&Image, 0, sizeof Image);
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Image, Path.c_str()))
        throw vcl::EReadError("Invalid PNG image \"" + Path + "\"");
    // Set after the header is read, because that call stores the file's own format here;
    // PNG_IMAGE_SIZE below depends on it.
    Image.format = PNG_FORMAT_RGB;
    // At the limit the buffer takes 32768 x 32768 x 3 = 3,221,225,472 bytes, which still fits 32
    // unsigned bits.
    if (Image.width > 32768 || Image.height > 32768) {
        png_image_free(&Image);
        throw vcl::EReadError("Invalid PNG image \"" + Path + "\"");
    }
    std::vector<std::uint8_t> Rgb(PNG_IMAGE_SIZE(Image));
    // RGB output has no alpha, so libpng blends transparent pixels onto this background.
    png_color White{255, 255, 255};
    if (!png_image_finish_read(&Image, &White, Rgb.data(), 0, nullptr)) {
        png_image_free(&Image);
        throw vcl::EReadError("Invalid PNG image \"" + Path + "\"");
    }
    Surface Result(static_cast<int>(Image.width), static_cast<int>(Image.height));
    const std::uint8_t* In = Rgb.data();
    for (int Y = 0; Y < Result.Height(); ++Y) {
        std::uint32_t* Row = Result.Row(Y);
        for (int X = 0; X < Result.Width(); ++X, In += 3)
            Row[X] = (static_cast<std::uint32_t>(In[0]) << 16) | (In[1] << 8) | In[2];
    }
    Result.TakeDirty();
    return Result;
}

} // namespace win
