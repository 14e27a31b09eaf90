#include "app/spectrum/SharedFrameBlock.h"

#include <aclapi.h>
#include <gtest/gtest.h>


using DIDizozodor::KernelHandle;

namespace {

const wchar_t kTestBlockName[] = L"Global\\KorvelTestFrameBlock";

bool NamedSectionExists(const wchar_t* name)
{
    KernelHandle existing(::OpenFileMappingW(FILE_MAP_READ, FALSE, name));
    return static_cast<bool>(existing);
}

} // namespace

TEST(SharedFrameBlock, CreatesTheGlobalBlockForEveryoneAndAttachesToIt)
{
    SharedFrameBlock creator;
    ASSERT_TRUE(OpenFrameBlock(creator));
    ASSERT_TRUE(creator.IsAttached());

    // The DACL holds exactly one entry: every block right for Everyone.
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, ::GetSecurityInfo(creator.mappingHandle.get(), SE_KERNEL_OBJECT,
                                               DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                                               nullptr, &descriptor));
    // The DACL lives inside the descriptor: freed with it, whichever assertion ends the test.
    const DIDizozodor::LocalMemory descriptorOwner(descriptor);
    ASSERT_NE(nullptr, dacl);
    EXPECT_EQ(1, dacl->AceCount);
    void* rawAce = nullptr;
    ASSERT_TRUE(::GetAce(dacl, 0, &rawAce));
    const auto* ace = static_cast<const ACCESS_ALLOWED_ACE*>(rawAce);
    EXPECT_EQ(ACCESS_ALLOWED_ACE_TYPE, ace->Header.AceType);
    EXPECT_EQ(0xF003Fu, ace->Mask);
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    ASSERT_TRUE(::AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
    EXPECT_TRUE(::EqualSid(everyone, const_cast<DWORD*>(&ace->SidStart)));
    ::FreeSid(everyone);

    // A second attach reaches the same 1024 bytes.
    creator.WritableSamples()[0] = 1.5f;
    creator.WritableSamples()[255] = -2.25f;
    SharedFrameBlock reader;
    ASSERT_TRUE(OpenFrameBlock(reader));
    EXPECT_EQ(1.5f, reader.Samples()[0]);
    EXPECT_EQ(-2.25f, reader.Samples()[255]);
    MEMORY_BASIC_INFORMATION region = {};
    ASSERT_NE(0u, ::VirtualQuery(reader.Samples(), &region, sizeof region));
    EXPECT_GE(region.RegionSize, SIZE_T(kFrameBlockBytes));

    creator.Detach();
    reader.Detach();
    EXPECT_FALSE(NamedSectionExists(kFrameBlockName));
}

TEST(SharedFrameBlock, AttachingAgainReleasesTheBlockHeldBefore)
{
    SharedFrameBlock block;
    ASSERT_TRUE(OpenFrameBlock(block, kTestBlockName));
    ASSERT_TRUE(OpenFrameBlock(block, L"Global\\KorvelTestFrameBlockOther"));
    EXPECT_FALSE(NamedSectionExists(kTestBlockName));
}

LPVOID WINAPI RefuseView(HANDLE, DWORD, DWORD, DWORD, SIZE_T)
{
    ::SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

// A mapping obtained but no view: the attempt fails and keeps no handle, so the section is
// gone as soon as its creator lets go, however many attempts were made.
TEST(SharedFrameBlock, FailedAttachKeepsNoHandle)
{
    KernelHandle creator(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                              kFrameBlockBytes, kTestBlockName));
    ASSERT_TRUE(creator);

    SharedFrameBlock block;
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(OpenFrameBlock(block, kTestBlockName, FrameBlockCalls{&::CreateFileMappingW, &RefuseView}));
        EXPECT_FALSE(block.mappingHandle);
        EXPECT_FALSE(block.view);
    }
    creator.reset();
    EXPECT_FALSE(NamedSectionExists(kTestBlockName));
}

// Another kind of object already has the name: no mapping is obtained at all.
TEST(SharedFrameBlock, NameTakenByAnotherObjectFailsCleanly)
{
    KernelHandle blocker(::CreateEventW(nullptr, TRUE, FALSE, kTestBlockName));
    ASSERT_TRUE(blocker);
    SharedFrameBlock block;
    EXPECT_FALSE(OpenFrameBlock(block, kTestBlockName));
    EXPECT_FALSE(block.mappingHandle);
    blocker.reset();
    EXPECT_TRUE(OpenFrameBlock(block, kTestBlockName));
}
