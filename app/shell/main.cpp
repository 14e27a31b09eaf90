#include <windows.h>

#include "app/shell/KorvelAudioSettingApp.h"
#include "framework/views/GdiplusSession.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int)
{
    // Up before the application object's first operation and down after its last.
    DIDizozodor::GdiplusSession gdiplus;
    KorvelAudioSettingApp app;
    return app.Run(instance);
}
