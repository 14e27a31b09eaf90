/*
 * Starts GDI+ and keeps the token only when startup succeeds, so shutdown runs only for a session
 * that started.
 */
#include "app/views/GdiplusSession.h"

#include "app/views/GdiplusObjects.h"

GdiplusSession::GdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok)
        token_ = token;
}

GdiplusSession::~GdiplusSession()
{
    if (token_ != 0)
        Gdiplus::GdiplusShutdown(token_);
}
