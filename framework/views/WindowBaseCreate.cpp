// The window base's creation: the frame taken off, the skin's location chosen for the
// window's kind of skin, the tree built and attached, and the one message a user ever sees
// from the framework when that fails.

#include "framework/views/WindowBase.h"

#include <cwchar>
#include <memory>
#include <vector>

#include "framework/core/ModuleContext.h"
#include "framework/resources/ResourceBytes.h"
#include "framework/views/BaseView.h"
#include "framework/views/XMLLayoutBuilder.h"

namespace DIDizozodor {

namespace {

FailureMessageBox g_failureMessageBox = &::MessageBoxW;

// A copy of an embedded skin archive. The kept-open archive reads the block in place for as
// long as the process runs, so it is never freed; it is copied once per resource, however
// many windows use it, so that a second window neither grows the process nor makes the
// archive be opened again over a new block.
struct EmbeddedArchive {
    HMODULE module;
    UIString name; // empty for an id
    WORD id;
    std::vector<uint8_t> bytes;
};

bool SameResourceName(const EmbeddedArchive& kept, HMODULE module, const wchar_t* name)
{
    if (kept.module != module)
        return false;
    if (IS_INTRESOURCE(name))
        return kept.name.IsBlank() && kept.id == LOWORD(reinterpret_cast<ULONG_PTR>(name));
    return !kept.name.IsBlank() && kept.name.CompareIgnoringCase(name) == 0;
}

// None when the resource is missing, cannot be loaded or locked, or is empty.
const std::vector<uint8_t>* EmbeddedArchiveBytes(HMODULE module, const wchar_t* name)
{
    static std::vector<std::unique_ptr<EmbeddedArchive>> kept;
    for (const auto& archive : kept) {
        if (SameResourceName(*archive, module, name))
            return &archive->bytes;
    }
    auto archive = std::make_unique<EmbeddedArchive>();
    if (!CopyNamedResource(module, L"UIRES", name, &archive->bytes))
        return nullptr;
    archive->module = module;
    if (IS_INTRESOURCE(name))
        archive->id = LOWORD(reinterpret_cast<ULONG_PTR>(name));
    else
        archive->name = name;
    kept.push_back(std::move(archive));
    return &kept.back()->bytes;
}

// The id of an "xml" layout resource, written in decimal; 0 for anything else.
UINT DecimalResourceId(const UIString& text)
{
    if (text.IsBlank())
        return 0;
    UINT id = 0;
    for (const wchar_t* c = text.Text(); *c != L'\0'; ++c) {
        if (*c < L'0' || *c > L'9')
            return 0;
        id = id * 10 + static_cast<UINT>(*c - L'0');
        if (id > 0xFFFF)
            return 0;
    }
    return id;
}

} // namespace

void WindowBase::SetFailureMessageBox(FailureMessageBox messageBox)
{
    g_failureMessageBox = messageBox != nullptr ? messageBox : &::MessageBoxW;
}

void WindowBase::ReportLoadFailureAndExit()
{
    g_failureMessageBox(nullptr, L"Load resource failed", L"", MB_ICONERROR);
    ::ExitProcess(1);
}

LRESULT WindowBase::HandleCreate(LPARAM lParam)
{
    RECT client = {};
    ::GetClientRect(hwnd_, &client);
    ::SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(WindowStyleFilter() | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    // Only the frame is recomputed. The window stays where its creator put it: moving it to
    // the client rectangle's origin put it in the screen's corner, where it showed before
    // anything centred it.
    ::SetWindowPos(hwnd_, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

    host_.AttachWindow(hwnd_);
    host_.AddLoopFilter(this);
    // Either failure ends the process; a window without its tree would only paint black.
    if (!SelectSkinSource())
        ReportLoadFailureAndExit();
    if (!host_.AttachRoot(BuildTree()))
        ReportLoadFailureAndExit();
    host_.AddListener(this);
    PlaceUnplacedWindow(reinterpret_cast<const CREATESTRUCTW*>(lParam));
    OnWindowReady();
    return 0;
}

bool WindowBase::SelectSkinSource()
{
    if (UIString(ViewHost::SkinFolder()).IsBlank()) {
        UIString folder = ViewHost::ModuleFolder();
        folder.AppendText(SkinFolderName());
        ViewHost::SetSkinFolder(folder.Text());
    }

    switch (SkinSourceKind()) {
    case SkinKind::ZipFile:
        ViewHost::SetSkinZip(SkinZipFileName().Text(), true);
        return true;
    case SkinKind::ResourceArchive: {
        const wchar_t* name = SkinResourceName();
        const std::vector<uint8_t>* archive =
            name != nullptr ? EmbeddedArchiveBytes(ViewHost::ResourceModule(), name) : nullptr;
        if (archive == nullptr)
            return false;
        ViewHost::SetSkinZipData(archive->data(), archive->size());
        return true;
    }
    case SkinKind::Folder:
    case SkinKind::XmlResource:
    default:
        // Files come from the folder itself, even after another window named an archive.
        ViewHost::SetSkinZip(L"", ViewHost::IsSkinZipCached());
        return true;
    }
}

std::unique_ptr<BaseView> WindowBase::BuildTree()
{
    XMLLayoutBuilder builder;
    const UIString file = SkinFileName();
    if (SkinSourceKind() == SkinKind::XmlResource) {
        const UINT id = DecimalResourceId(file);
        return id != 0 ? builder.LoadLayout(id, L"xml", this, &host_) : nullptr;
    }
    return builder.LoadLayout(file.Text(), this, &host_);
}

void WindowBase::PlaceUnplacedWindow(const CREATESTRUCTW* creation)
{
    // A popup made with CW_USEDEFAULT reaches us as 0 x 0 at the screen's origin: the
    // layout gave it its size, and its place is the centre, given before the system shows it.
    if (creation == nullptr || creation->cx != 0 || creation->cy != 0)
        return;
    CenterOnOwner();
}

} // namespace DIDizozodor
