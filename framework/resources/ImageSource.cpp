#include "framework/resources/ImageSource.h"

#include "framework/core/ModuleContext.h"
#include "framework/core/portable/UIString.h"
#include "framework/resources/ResourceBytes.h"
#include "framework/resources/SkinSource.h"
#include "framework/resources/portable/SkinBytes.h"

namespace DIDizozodor {

bool ReadImageBytes(const wchar_t* name, WORD resourceId, const wchar_t* resType, std::vector<uint8_t>* out)
{
    if (resType != nullptr && resType[0] != L'\0') {
        // A resource that is not there is not looked for as a file.
        return CopyResourceBytes(ModuleContext::ResourceModule(), resType, resourceId, out);
    }
    if (name == nullptr || name[0] == L'\0')
        return false;
    if (ReadSkinSourceFile(name, kMaxImageFileBytes, out) == SkinReadResult::kOk)
        return true;
    // Without a skin folder or archive the skin source was this very path already.
    const wchar_t* folder = ModuleContext::SkinFolder();
    const wchar_t* zipName = ModuleContext::SkinZipName();
    if ((folder == nullptr || folder[0] == L'\0') && (zipName == nullptr || zipName[0] == L'\0'))
        return false;
    return ReadWholeFile(name, kMaxImageFileBytes, out) == SkinReadResult::kOk;
}

std::unique_ptr<ImageEntry> DecodeImage(const wchar_t* name, WORD resourceId, const wchar_t* resType,
                                        uint32_t maskColor)
{
    std::vector<uint8_t> bytes;
    if (!ReadImageBytes(name, resourceId, resType, &bytes))
        return nullptr;
    return DecodeImageBytes(bytes.data(), bytes.size(), maskColor);
}

} // namespace DIDizozodor
