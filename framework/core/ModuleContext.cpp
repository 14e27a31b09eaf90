#include "framework/core/ModuleContext.h"

namespace DIDizozodor {

namespace {

struct Context {
    HINSTANCE instance = nullptr;
    UIString skinFolder;
    UIString skinZipName;
    // Kept open from the start: the skin shipped inside the executable reaches the framework
    // only as a memory block, which is usable only through an archive opened at once.
    bool skinZipCached = true;
    const void* skinZipData = nullptr;
    size_t skinZipLength = 0;
    uint32_t locationVersion = 0;
    LoopMessageFilter loopFilter = nullptr;
};

Context& TheContext()
{
    static Context context;
    return context;
}

} // namespace

HINSTANCE ModuleContext::Instance()
{
    HINSTANCE instance = TheContext().instance;
    return instance != nullptr ? instance : ::GetModuleHandleW(nullptr);
}

void ModuleContext::SetInstance(HINSTANCE instance)
{
    TheContext().instance = instance;
}

UIString ModuleContext::ModuleFolder()
{
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameW(Instance(), path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return UIString();
    UIString folder(path, static_cast<int>(length));
    const int slash = folder.LastIndexOfChar(L'\\');
    return slash < 0 ? UIString() : folder.Prefix(slash + 1);
}

const wchar_t* ModuleContext::SkinFolder()
{
    return TheContext().skinFolder.Text();
}

void ModuleContext::SetSkinFolder(const wchar_t* path)
{
    // An archive already open stays open: only naming an archive again reopens it.
    UIString& folder = TheContext().skinFolder;
    folder = path;
    const int length = folder.CharCount();
    if (length > 0 && folder.CharAt(length - 1) != L'\\' && folder.CharAt(length - 1) != L'/')
        folder.AppendText(L'\\');
}

const wchar_t* ModuleContext::SkinZipName()
{
    return TheContext().skinZipName.Text();
}

bool ModuleContext::IsSkinZipCached()
{
    return TheContext().skinZipCached;
}

void ModuleContext::SetSkinZip(const wchar_t* name, bool cached)
{
    Context& context = TheContext();
    if (context.skinZipName.SameAs(name != nullptr ? name : L"") && context.skinZipCached == cached)
        return;
    context.skinZipName = name;
    context.skinZipCached = cached;
    context.skinZipData = nullptr;
    context.skinZipLength = 0;
    ++context.locationVersion;
}

void ModuleContext::SetSkinZipData(const void* bytes, size_t length)
{
    Context& context = TheContext();
    // The same block again changes nothing; another block replaces the first, whose memory
    // the caller may be about to free.
    if (context.skinZipName.SameAs(L"membuffer") && context.skinZipData == bytes && context.skinZipLength == length)
        return;
    context.skinZipName = L"membuffer";
    context.skinZipData = bytes;
    context.skinZipLength = length;
    ++context.locationVersion;
}

const void* ModuleContext::SkinZipData(size_t* length)
{
    const Context& context = TheContext();
    if (length != nullptr)
        *length = context.skinZipLength;
    return context.skinZipData;
}

uint32_t ModuleContext::SkinLocationVersion()
{
    return TheContext().locationVersion;
}

LoopMessageFilter ModuleContext::LoopFilter()
{
    return TheContext().loopFilter;
}

void ModuleContext::SetLoopFilter(LoopMessageFilter filter)
{
    TheContext().loopFilter = filter;
}

} // namespace DIDizozodor
