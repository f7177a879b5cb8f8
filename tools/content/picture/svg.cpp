/*
 * Renders SVG drawings with librsvg and cairo into images of the game's own pixel layout. The
 * constructor parses the source and keeps its view box, and `render` can then be called many times
 * with different elements and placements. For each call the placement becomes a matrix, the matrix
 * gives the pixels that the view box can reach, and cairo paints straight into an image of that
 * size. The pixels are then converted in place and the image is trimmed.
 */
#include "picture/svg.h"

#include "core/files.h"
#include "libs/bytes/byte_order.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace ovn::content {

// Defined here so that the header needs nothing from librsvg. Copies of an Svg share one parsed
// document.
struct Svg::Document {
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    RsvgRectangle view{};
};

namespace {

// Takes over `error` and frees it, so the message has to be copied first.
[[noreturn]] void Fail(const std::string& name, GError* error)
{
    const std::string message = name + ": " + error->message;
    g_error_free(error);
    throw ContentError(message);
}

// Cairo applies the step added last first: a point is moved so that the pivot is the origin,
// scaled, rotated, and moved back along with the offset. With pivot (10, 10), scale 2 and offset
// (5, 0), the point (12, 10) becomes (2, 0), then (4, 0), then (19, 10).
cairo_matrix_t MatrixOf(const Placement& placement)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, placement.pivotX + placement.offsetX,
                                placement.pivotY + placement.offsetY);
    cairo_matrix_rotate(&matrix, placement.degrees * std::numbers::pi / 180);
    cairo_matrix_scale(&matrix, placement.scaleX, placement.scaleY);
    cairo_matrix_translate(&matrix, -placement.pivotX, -placement.pivotY);
    return matrix;
}

RECT Bounds(const RsvgRectangle& view, const cairo_matrix_t& matrix)
{
    RECT bounds;
    for (const double right : {0, 1}) {
        for (const double down : {0, 1}) {
            // A hair inside the corner, so that an edge on a pixel boundary adds no pixel.
            constexpr double kHair = 1e-3;
            // For a view from 0 to 32 the corners fall at 0.001 and 31.999, in pixels 0 and 31, so
            // the image is 32 wide. At exactly 32 it would be 33.
            double x = view.x + kHair + right * (view.width - 2 * kHair);
            double y = view.y + kHair + down * (view.height - 2 * kHair);
            cairo_matrix_transform_point(&matrix, &x, &y);
            bounds = Cover(bounds, {int(std::floor(x)), int(std::floor(y)), 1, 1});
        }
    }
    return bounds;
}

/// Cairo keeps a pixel as one word of alpha, red, green and blue, the last three times alpha.
COLOR FromCairo(COLOR stored)
{
    std::uint32_t word = 0;
    std::memcpy(&word, &stored, sizeof word);
    const int alpha = static_cast<int>(word >> 24);
    // Undoes the multiplication by alpha: with kFull at 255, a stored 64 at alpha 128 gives 127.
    // The lambda is called only after the test for zero alpha below, so it never divides by zero.
    const auto channel = [&](int shift) { return int(word >> shift & 0xFF) * kFull / alpha; };
    return alpha == 0 ? kTransparent : Rgb(channel(16), channel(8), channel(0), alpha);
}

} // namespace

Svg::Svg(std::string name, std::string_view source)
    : name_(std::move(name)), document_(std::make_shared<Document>())
{
    if (source.find("<text") != source.npos)
        throw ContentError(name_ + ": <text> would use the machine's fonts; use 'caption'");
    GError* error = nullptr;
    document_->handle.reset(
        rsvg_handle_new_from_data(AsBytes(source).data(), source.size(), &error));
    if (!document_->handle)
        Fail(name_, error);
    gboolean hasView = false;
    rsvg_handle_get_intrinsic_dimensions(document_->handle.get(), nullptr, nullptr, nullptr,
                                         nullptr, &hasView, &document_->view);
    // The view box is needed later, as both the viewport and the measure of the image.
    if (!hasView)
        throw ContentError(name_ + ": needs a viewBox");
}

Image Svg::render(const std::string& id, const Placement& placement) const
{
    const std::string reference = "#" + id;
    if (!id.empty() && !rsvg_handle_has_sub(document_->handle.get(), reference.c_str()))
        throw ContentError(name_ + ": has no element '" + id + "'");

    const cairo_matrix_t matrix = MatrixOf(placement);
    Image image(Bounds(document_->view, matrix));
    const RECT& box = image.box();
    // The surface has no pixels of its own but paints into those of `image`, which is declared
    // first and so outlives it.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, box.width, box.height,
                                            box.width * int{sizeof(COLOR)}),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()),
                                                                 cairo_destroy);
    // Added before the matrix and so applied after it: the placed drawing is shifted until the
    // corner of the box is at (0, 0) of the surface.
    cairo_translate(pen.get(), -box.x, -box.y);
    cairo_transform(pen.get(), &matrix);
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(document_->handle.get(), pen.get(),
                                  id.empty() ? nullptr : reference.c_str(), &document_->view,
                                  &error))
        Fail(name_, error);
    // Makes cairo complete its drawing and let go of the pixels, which has to happen before the
    // loop reads and rewrites them.
    cairo_surface_finish(surface.get());

    for (COLOR& pixel : image.pixels())
        pixel = FromCairo(pixel);
    return Trimmed(image);
}

} // namespace ovn::content
