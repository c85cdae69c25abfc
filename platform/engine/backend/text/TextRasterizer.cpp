/*
 * Lays a text out with Pango, measures it, then draws the same layout through Cairo and copies the
 * pixels out as RGBA bytes. `render` builds the layout on a throwaway surface, because the
 * bitmap's size is known only after measuring, and hands it to `draw`, which makes the real
 * surface. Points become whole pixels before drawing, and the reported size is those pixels turned
 * back into points. The Cairo and Pango objects are held by owning pointers, so each path out of a
 * function releases them.
 */
#include "platform/engine/backend/text/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <memory>

#include "platform/engine/backend/text/FontTable.h"

namespace engine {
namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* object) const { Free(object); }
};
// `g_object_unref` takes an untyped pointer, so it does not match the `void (*)(T*)` that Deleter
// expects; this wrapper does.
void unrefObject(PangoLayout* layout) { g_object_unref(layout); }
using CairoSurface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Cairo = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using Layout = std::unique_ptr<PangoLayout, Deleter<PangoLayout, unrefObject>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, Deleter<PangoFontDescription, pango_font_description_free>>;

// Rounds up so that a fraction of a pixel still gets room. The 0.01 taken off first keeps float
// noise from adding a pixel: 110.004 gives 110, while 110.2 gives 111. A tiny positive size can
// therefore come out as 0.
int toPixels(float points, float scale) { return static_cast<int>(std::ceil(points * scale - 0.01f)); }

/// Grey antialiasing and no hinting, so a text looks the same at every position and scale.
void setFontOptions(PangoLayout* layout) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  PangoContext* context = pango_layout_get_context(layout);
  pango_cairo_context_set_font_options(context, options);
  pango_context_set_round_glyph_positions(context, FALSE);
  // The layout caches what it worked out from its context, so it must be told when the context's
  // settings change.
  pango_layout_context_changed(layout);
  cairo_font_options_destroy(options);
}

/// Alignment in absolute terms: Pango mirrors left and right for a right-to-left paragraph.
PangoAlignment alignmentFor(TextHAlignment alignment, bool rightToLeft) {
  switch (alignment) {
    case TextHAlignment::Left:
      return rightToLeft ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    case TextHAlignment::Right:
      return rightToLeft ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    case TextHAlignment::Center:
      break;
  }
  return PANGO_ALIGN_CENTER;
}

// The layout must have its text, font, direction and width before its first line is asked for,
// since that request runs the layout and fixes the direction that the alignment depends on.
Layout makeLayout(cairo_t* cairo, const std::string& text, const TextStyle& style, float scale) {
  Layout layout(pango_cairo_create_layout(cairo));
  setFontOptions(layout.get());
  const FontFace face = FontTable::faceFor(style.font, text);
  FontDescription font(pango_font_description_new());
  pango_font_description_set_family(font.get(), face.family.c_str());
  // An absolute size is in Pango units per pixel and ignores the display's DPI. Size 20 with a
  // face scale of 0.65 at content scale 2 asks for 26 pixels.
  pango_font_description_set_absolute_size(font.get(), style.size * face.scale * scale * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  if (face.leftToRight) {
    // With automatic direction off, a paragraph follows the context's base direction instead of
    // its first strong letter, so an English sentence that opens with an Arabic name still reads
    // left to right.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_context_set_base_dir(pango_layout_get_context(layout.get()), PANGO_DIRECTION_LTR);
    pango_layout_context_changed(layout.get());
  }
  // Invalid bytes become U+FFFD here, quietly, instead of a warning from the layout.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  // The layout keeps its own copy, so the repaired string can be freed at once.
  pango_layout_set_text(layout.get(), valid, -1);
  g_free(valid);
  if (style.width > 0) {
    pango_layout_set_width(layout.get(), toPixels(style.width, scale) * PANGO_SCALE);
    // Breaks between words where possible, and inside a word only when the word alone is wider
    // than the box.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  const PangoLayoutLine* first = pango_layout_get_line_readonly(layout.get(), 0);
  const bool rightToLeft = first && first->resolved_dir == PANGO_DIRECTION_RTL;
  pango_layout_set_alignment(layout.get(), alignmentFor(style.horizontal, rightToLeft));
  return layout;
}

// The offset turns negative when the content is taller than the box. A content of 50 in a box of
// 40 gives -5 for Center, cutting both edges, and -10 for Bottom, cutting the top.
int verticalOffset(TextVAlignment alignment, int box, int content) {
  switch (alignment) {
    case TextVAlignment::Top:
      return 0;
    case TextVAlignment::Center:
      return (box - content) / 2;
    case TextVAlignment::Bottom:
      return box - content;
  }
  return 0;
}

/// Cairo's pixels are premultiplied ARGB in native byte order: B, G, R, A in memory here.
Image fromCairo(cairo_surface_t* surface) {
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int pitch = cairo_image_surface_get_stride(surface);
  const unsigned char* source = cairo_image_surface_get_data(surface);
  Image image(width, height);
  std::uint8_t* target = image.pixels().data();
  for (int y = 0; y < height; ++y) {
    // Rows are found by the stride, which may be larger than width * 4; the target has no such
    // gaps.
    const auto* row = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < width; ++x, target += 4) {
      const std::uint32_t argb = row[x];
      target[0] = argb >> 16 & 0xff;
      target[1] = argb >> 8 & 0xff;
      target[2] = argb & 0xff;
      target[3] = argb >> 24 & 0xff;
    }
  }
  return image;
}

/// Draws the laid-out text into a width x height bitmap, placed in it as the style says.
Image draw(PangoLayout* layout, const PangoRectangle& logical, const TextStyle& style, int width,
           int height) {
  // A new ARGB image surface starts fully transparent, so only the glyphs leave colour.
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  Cairo cairo(cairo_create(surface.get()));
  cairo_set_source_rgb(cairo.get(), style.red / 255.0, style.green / 255.0, style.blue / 255.0);
  // Inside a set width the layout aligns its lines itself; otherwise its own extents start the bitmap.
  const int left = style.width > 0 ? 0 : -logical.x;
  cairo_move_to(cairo.get(), left, verticalOffset(style.vertical, height, logical.height) - logical.y);
  // The layout was made for the measuring context and has to be matched to this one before it is
  // shown.
  pango_cairo_update_layout(cairo.get(), layout);
  pango_cairo_show_layout(cairo.get(), layout);
  return fromCairo(surface.get());
}

}  // namespace

TextBitmap TextRasterizer::render(const std::string& text, const TextStyle& style, float contentScale) {
  CairoSurface measureSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  Cairo measure(cairo_create(measureSurface.get()));
  Layout layout = makeLayout(measure.get(), text, style, contentScale);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  // Pango gives even an empty text the height of one line, so both natural sizes are set to 0 by
  // hand.
  const int natural = text.empty() ? 0 : logical.width;
  const int width = style.width > 0 ? toPixels(style.width, contentScale) : natural;
  const int height = style.height > 0 ? toPixels(style.height, contentScale)
                     : text.empty()   ? 0
                                      : logical.height;
  // The size comes from the rounded pixels, so the bitmap maps exactly onto it: 100.3 points at
  // scale 2 take 201 pixels and are reported as 100.5 points.
  TextBitmap bitmap{{}, static_cast<float>(width) / contentScale, static_cast<float>(height) / contentScale};
  if (!text.empty() && width > 0 && height > 0)
    bitmap.image = draw(layout.get(), logical, style, width, height);
  return bitmap;
}

}  // namespace engine
