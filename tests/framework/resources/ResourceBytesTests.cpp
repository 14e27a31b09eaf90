/*
 * Tests copying module resources into byte vectors. CopyResourceBytes works by numeric id and
 * CopyNamedResource by name or MAKEINTRESOURCE id. They run against the executable's own resources
 * and against a scripted set of find, size, load and lock functions passed as ResourceCalls. Each
 * failure case checks that the output vector keeps its earlier contents.
 */
#include "framework/resources/ResourceBytes.h"

#include "framework/resources/ImageEntry.h"
#include "framework/resources/portable/SkinBytes.h"
#include "framework/resources/portable/ZipArchive.h"
#include "support/resources/FixtureFiles.h"

#include <gtest/gtest.h>

using namespace DIDizozodor;
using namespace RenderTest;

TEST(ResourceBytes, TheEmbeddedSkinArchiveIsCopiedWholeAndOpensFromMemory)
{
    std::vector<uint8_t> bytes;
    // GetModuleHandleW(nullptr) names the running test executable, whose resources are searched.
    ASSERT_TRUE(CopyResourceBytes(::GetModuleHandleW(nullptr), L"UIRES", 132, &bytes));
    const std::vector<uint8_t> archiveFile = ReadFileBytes(ReachablePath(TestSkinArchivePath()));
    ASSERT_FALSE(archiveFile.empty());
    EXPECT_EQ(archiveFile, bytes);

    auto archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(archive);
    std::vector<uint8_t> layout;
    // The entry is read under the kMaxSkinFileBytes cap and must equal the fixture layout byte for
    // byte.
    ASSERT_EQ(SkinReadResult::kOk, ReadArchiveEntry(*archive, "Layout_Test.xml", kMaxSkinFileBytes, &layout));
    EXPECT_EQ(ReadFileBytes(ReachablePath(FixturePath("skin/layout_test.xml"))), layout);
}

TEST(ResourceBytes, AnImageResourceDecodesIntoAnEntry)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(CopyResourceBytes(::GetModuleHandleW(nullptr), L"PNG", 140, &bytes));
    std::unique_ptr<ImageEntry> entry = DecodeImageBytes(bytes.data(), bytes.size(), 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(16, entry->width);
    EXPECT_EQ(16, entry->height);
    EXPECT_TRUE(entry->hasAlpha);
}

TEST(ResourceBytes, MissingOrEmptyResourcesCopyNothing)
{
    struct Case { const wchar_t* type; unsigned id; };
    // Id 0x10000 does not fit the 16 bits of an integer resource id, and a null type is refused
    // like an unknown one.
    const Case kCases[] = {
        {L"UIRES", 133},   // no such id
        {L"SKIN", 132},    // no such type
        {L"UIRES", 141},   // empty
        {L"UIRES", 0},
        {L"UIRES", 0x10000},
        {nullptr, 132},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        // The sentinel 7 shows that a failed copy neither clears nor overwrites the output.
        std::vector<uint8_t> bytes = {7};
        EXPECT_FALSE(CopyResourceBytes(::GetModuleHandleW(nullptr), c.type, c.id, &bytes));
        EXPECT_EQ(std::vector<uint8_t>{7}, bytes);
    }
}

TEST(ResourceBytes, AResourceByNameOrByIdInResourceFormIsCopiedWhole)
{
    std::vector<uint8_t> byId;
    // The id form and the name NamedSkin must give identical copies of the archive.
    ASSERT_TRUE(CopyNamedResource(::GetModuleHandleW(nullptr), L"UIRES", MAKEINTRESOURCEW(132), &byId));
    std::vector<uint8_t> byName;
    ASSERT_TRUE(CopyNamedResource(::GetModuleHandleW(nullptr), L"UIRES", L"NamedSkin", &byName));
    EXPECT_EQ(byId, byName);
    EXPECT_EQ(ReadFileBytes(ReachablePath(TestSkinArchivePath())), byName);

    std::vector<uint8_t> untouched = {7};
    EXPECT_FALSE(CopyNamedResource(::GetModuleHandleW(nullptr), L"UIRES", L"", &untouched));
    EXPECT_FALSE(CopyNamedResource(::GetModuleHandleW(nullptr), L"UIRES", nullptr, &untouched));
    EXPECT_FALSE(CopyNamedResource(::GetModuleHandleW(nullptr), L"UIRES", L"NoSuchSkin", &untouched));
    EXPECT_EQ(std::vector<uint8_t>{7}, untouched);
}

namespace {

// A resource that is found, whose size, load and lock answer what the case says; every call
// is counted, and a lock that answers a block hands out one the copy may read.
struct ScriptedResource {
    DWORD size = 0;
    bool loads = true;
    bool locks = true;
    int finds = 0;
    int sizes = 0;
    int loadCalls = 0;
    int lockCalls = 0;
    // A successful lock hands out this block, so a whole copy of size 4 must equal it.
    uint8_t block[4] = {1, 2, 3, 4};
};

// Points at the running case's script; the plain function pointers in ResourceCalls carry no
// state, so they reach the script through this global.
ScriptedResource* g_script = nullptr;

HRSRC WINAPI ScriptedFind(HMODULE, LPCWSTR, LPCWSTR)
{
    ++g_script->finds;
    // The script's address is returned as the handle, so the find always succeeds.
    return reinterpret_cast<HRSRC>(g_script);
}

DWORD WINAPI ScriptedSize(HMODULE, HRSRC)
{
    ++g_script->sizes;
    return g_script->size;
}

HGLOBAL WINAPI ScriptedLoad(HMODULE, HRSRC)
{
    ++g_script->loadCalls;
    return g_script->loads ? reinterpret_cast<HGLOBAL>(g_script) : nullptr;
}

LPVOID WINAPI ScriptedLock(HGLOBAL)
{
    ++g_script->lockCalls;
    return g_script->locks ? g_script->block : nullptr;
}

} // namespace

// The copy never reads from a block it was not given: a lock that fails while the size says
// there are bytes used to be copied from address zero.
TEST(ResourceBytes, AResourceThatCannotBeLoadedOrLockedOrIsEmptyIsNeverRead)
{
    const ResourceCalls kScripted = {&ScriptedFind, &ScriptedSize, &ScriptedLoad, &ScriptedLock};
    struct Case {
        const char* what;
        DWORD size;
        bool loads;
        bool locks;
        bool copied;
        int loadCalls;
        int lockCalls;
    };
    // Size 0 must stop before loading and a failed load before locking; only a lock that answers a
    // block leads to a copy.
    const Case kCases[] = {
        {"empty", 0, true, true, false, 0, 0},
        {"cannot be loaded", 4, false, true, false, 1, 0},
        {"cannot be locked", 4, true, false, false, 1, 1},
        {"whole", 4, true, true, true, 1, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ScriptedResource script;
        script.size = c.size;
        script.loads = c.loads;
        script.locks = c.locks;
        g_script = &script;
        std::vector<uint8_t> bytes = {7};
        // A null module is enough here because every resource call goes through the script.
        EXPECT_EQ(c.copied, CopyNamedResource(nullptr, L"UIRES", MAKEINTRESOURCEW(132), &bytes, kScripted));
        EXPECT_EQ(c.copied ? (std::vector<uint8_t>{1, 2, 3, 4}) : std::vector<uint8_t>{7}, bytes);
        EXPECT_EQ(1, script.finds);
        EXPECT_EQ(c.loadCalls, script.loadCalls);
        EXPECT_EQ(c.lockCalls, script.lockCalls);
        // Cleared so nothing reaches the script once it leaves scope.
        g_script = nullptr;
    }
}
