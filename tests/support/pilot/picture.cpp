/*
 * Copies the window's pixels into plain colors that tests can count, average, compare, crop and
 * save. Pixels are kept row by row from the top left, the order in which every method here reads
 * or writes them. Once taken, a picture no longer depends on the window.
 */
#include "support/pilot/picture.h"

#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace ovn {

Picture Picture::ofWindow()
{
    SDL_Surface* const window = SDL_GetVideoSurface();
    const int pixelSize = window->format->BytesPerPixel;
    Picture picture;
    picture.size_ = {window->w, window->h};
    for (int y = 0; y < window->h; ++y) {
        // Rows are pitch bytes apart, which may be more than the width times the pixel size.
        const auto* const row = static_cast<const Uint8*>(window->pixels) + y * window->pitch;
        for (int x = 0; x < window->w; ++x) {
            Uint32 pixel = 0;
            // A pixel may take fewer than four bytes; the rest stay zero.
            std::memcpy(&pixel, row + x * pixelSize, pixelSize);
            COLOR& color = picture.pixels_.emplace_back();
            SDL_GetRGB(pixel, window->format, &color.r, &color.g, &color.b);
        }
    }
    return picture;
}

Picture Picture::part(const RECT& area) const
{
    Picture result;
    result.size_ = area.extent();
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x)
            result.pixels_.push_back(at({x, y}));
    }
    return result;
}

int Picture::count(COLOR color) const
{
    return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), color));
}

COLOR Picture::average() const
{
    std::array<std::size_t, 3> sums{};
    for (const COLOR& pixel : pixels_) {
        sums[0] += pixel.r;
        sums[1] += pixel.g;
        sums[2] += pixel.b;
    }
    // At least 1, so an empty picture averages to black instead of dividing by zero. The means are
    // rounded down: 10 and 13 give 11.
    const std::size_t count = std::max<std::size_t>(pixels_.size(), 1);
    return {static_cast<std::uint8_t>(sums[0] / count), static_cast<std::uint8_t>(sums[1] / count),
            static_cast<std::uint8_t>(sums[2] / count)};
}

void Picture::save(const std::string& path, int zoom) const
{
    const int width = size_.width * zoom;
    const int height = size_.height * zoom;
    std::vector<std::uint32_t> rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Dividing repeats each pixel: at zoom 3, columns 0 to 2 all come from column 0.
            const COLOR color = at({x / zoom, y / zoom});
            rgb.push_back(color.r << 16 | color.g << 8 | color.b);
        }
    }
    // Cairo draws on this buffer without copying it, so the vector must outlive the image, which
    // is destroyed before the function returns.
    cairo_surface_t* const image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(rgb.data()), CAIRO_FORMAT_RGB24, width, height,
        width * static_cast<int>(sizeof rgb[0]));
    EXPECT_EQ(cairo_surface_write_to_png(image, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(image);
}

} // namespace ovn
