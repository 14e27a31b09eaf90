#include "app/spectrum/SharedFrameBlock.h"

#include <aclapi.h>

namespace {

struct SidTraits {
    using Handle = PSID;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle sid) { return sid != nullptr; }
    static void Close(Handle sid) { ::FreeSid(sid); }
};
using SidHandle = DIDizozodor::OwnedHandle<SidTraits>;
using DIDizozodor::LocalMemory;

// The engine runs in another session and account, so the block grants every access to the
// well-known group Everyone and to nobody else.
constexpr DWORD kEveryoneAccess = 0xF003F;

class EveryoneSecurity {
public:
    [[nodiscard]] bool Build()
    {
        SID_IDENTIFIER_AUTHORITY worldAuthority = SECURITY_WORLD_SID_AUTHORITY;
        PSID sid = nullptr;
        if (!::AllocateAndInitializeSid(&worldAuthority, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &sid))
            return false;
        everyone_.reset(sid);

        EXPLICIT_ACCESSW access = {};
        access.grfAccessPermissions = kEveryoneAccess;
        access.grfAccessMode = SET_ACCESS;
        access.grfInheritance = NO_INHERITANCE;
        access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
        access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
        access.Trustee.ptstrName = static_cast<LPWSTR>(everyone_.get());
        PACL acl = nullptr;
        if (::SetEntriesInAclW(1, &access, nullptr, &acl) != ERROR_SUCCESS)
            return false;
        acl_.reset(acl);

        descriptor_.reset(::LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH));
        if (!descriptor_)
            return false;
        if (!::InitializeSecurityDescriptor(descriptor_.get(), SECURITY_DESCRIPTOR_REVISION))
            return false;
        if (!::SetSecurityDescriptorDacl(descriptor_.get(), TRUE, acl, FALSE))
            return false;

        attributes_.nLength = sizeof attributes_;
        attributes_.lpSecurityDescriptor = descriptor_.get();
        attributes_.bInheritHandle = FALSE;
        return true;
    }

    SECURITY_ATTRIBUTES* Attributes() { return &attributes_; }

private:
    // Freed in reverse order: descriptor, ACL, SID.
    SidHandle everyone_;
    LocalMemory acl_;
    LocalMemory descriptor_;
    SECURITY_ATTRIBUTES attributes_ = {};
};

} // namespace

bool OpenFrameBlock(SharedFrameBlock& block)
{
    return OpenFrameBlock(block, kFrameBlockName);
}

bool OpenFrameBlock(SharedFrameBlock& block, const wchar_t* name)
{
    return OpenFrameBlock(block, name, FrameBlockCalls{&::CreateFileMappingW, &::MapViewOfFile});
}

bool OpenFrameBlock(SharedFrameBlock& block, const wchar_t* name, const FrameBlockCalls& calls)
{
    block.Detach();

    EveryoneSecurity security;
    if (!security.Build())
        return false;

    // Attaches to the engine's block or creates it; which of the two happened does not matter.
    block.mappingHandle.reset(calls.createMapping(INVALID_HANDLE_VALUE, security.Attributes(), PAGE_READWRITE,
                                                  0, kFrameBlockBytes, name));
    if (block.mappingHandle)
        block.view.reset(calls.mapView(block.mappingHandle.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0,
                                        kFrameBlockBytes));
    if (!block.IsAttached()) {
        // The caller may want to report why; closing the handle must not hide it.
        const DWORD failure = ::GetLastError();
        block.Detach();
        ::SetLastError(failure);
        return false;
    }
    return true;
}
