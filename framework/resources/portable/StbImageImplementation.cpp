// The one translation unit that compiles stb_image's decoder.

// Only memory is ever decoded; no file access is compiled in.
#define STBI_NO_STDIO
// Only the formats the framework accepts: no HDR (and so no float conversions).
#define STBI_NO_HDR
#define STBI_NO_LINEAR
// Refuses oversized headers inside the decoder as well, before it allocates.
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
