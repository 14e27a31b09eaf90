#pragma once

// Encodes pixels as a PNG (8-bit RGBA or 8-bit grey, no filtering) so tests and benchmarks can
// make exactly the images they need.

#include <cstdint>
#include <vector>

namespace RenderTest {

// `rgba` holds width x height pixels of 4 bytes, top row first.
std::vector<uint8_t> EncodeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba);
// A grey image with every pixel `level`; cheap to encode at any size.
std::vector<uint8_t> EncodeFlatGreyPng(int width, int height, uint8_t level);

} // namespace RenderTest
