#pragma once

// The layout attributes of an animated GIF view, read from their text and handed to the view
// through GifAnimationAttributeSink, the way the common attributes go through
// ViewAttributeSink. Needs no operating system.

namespace DIDizozodor {

// What the GIF table sets on the view; the names are the view's own operations.
class GifAnimationAttributeSink {
public:
    // The file name as it came: null for a missing value.
    virtual void SetImageFile(const wchar_t* name) = 0;
    virtual void SetAutoPlay(bool on) = 0;
    virtual void SetAutoSize(bool on) = 0;

protected:
    GifAnimationAttributeSink() = default;
    GifAnimationAttributeSink(const GifAnimationAttributeSink&) = default;
    GifAnimationAttributeSink& operator=(const GifAnimationAttributeSink&) = default;
    ~GifAnimationAttributeSink() = default;
};

// Applies one attribute (name compared case-sensitively) to the sink; false when the name is
// not the view's own, for the common table to take. "bkimage" is the view's own: the image
// it animates instead of a background. The switches are on exactly for "true".
bool ApplyGifAnimationAttribute(const wchar_t* name, const wchar_t* value, GifAnimationAttributeSink& sink);

} // namespace DIDizozodor
