/*
 * Draws through cairo straight into the pixel memory of an Image: renderSvg fills it through a
 * context from canvasOn, and writePng saves it through another. Failures in parsing, drawing or
 * saving are thrown as std::runtime_error.
 */
#include "bake/Canvas.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace verdantia::bake {

Canvas canvasOn(Image& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    // The context holds its own reference to the surface, so the one from creation can be dropped
    // and destroying the context frees both. The pixels stay the image's, which must outlive the
    // canvas.
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

Image renderSvg(std::string_view markup, const Box& view, double scale) {
    // Rounding to whole pixels can change the proportions, as when 10.4 by 5.3 units at scale 1
    // become 10 by 5; preserveAspectRatio="none" stretches the view over that without margins.
    Image image(std::lround(view.width * scale), std::lround(view.height * scale));
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none">{}</svg>)",
                    view.x, view.y, view.width, view.height, image.width, image.height, markup);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvasOn(image).get(), &viewport, &error)) {
        // The text is copied because g_clear_error frees it.
        const std::string message = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(message);
    }
    return image;
}

void writePng(Image& image, const std::string& path) {
    const Canvas canvas = canvasOn(image);
    if (cairo_surface_write_to_png(cairo_get_target(canvas.get()), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace verdantia::bake
