// Cutting an upright textured quad down to the part that can reach the screen. SDL's software
// renderer stretches a quad that pokes out of its target through a scratch surface of the whole
// quad, so a backdrop several screens wide would cost millions of pixels a frame for nothing.
#pragma once

namespace sk {

// One axis of a quad: texels [first, first + count) of the texture drawn over pixels
// [start, start + length).
struct CropSpan {
    int first = 0, count = 0;
    float start = 0, length = 0;
};

// The whole texels (with a margin for the filter) of a quad of `texels` texels drawn over
// [start, start + length) that can show on a screen of `screen` pixels, flipped or not; the
// texel scale stays that of the whole quad. `visible` is false when no pixel is on the screen.
CropSpan CropToScreen(int texels, float start, float length, int screen, bool flip, bool* visible = nullptr);

// Whether cropping a quad is worth a slightly different filter phase at its cut: only quads
// much larger than what shows of them (backdrops), so ordinary sprites are drawn exactly as given.
bool WorthCropping(float width, float height, float shownWidth, float shownHeight);

}  // namespace sk
