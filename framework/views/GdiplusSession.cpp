/*
 * Starts GDI+ in the constructor and, only when that start succeeded, shuts it down in the
 * destructor with the token it returned.
 */
#include "framework/views/GdiplusSession.h"

#include "framework/views/GdiplusFlat.h"

namespace DIDizozodor {

GdiplusSession::GdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    started_ = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    token_ = started_ ? token : 0;
}

GdiplusSession::~GdiplusSession()
{
    if (started_)
        Gdiplus::GdiplusShutdown(token_);
}

} // namespace DIDizozodor
