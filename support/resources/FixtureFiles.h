#pragma once

// Paths of the committed fixtures and of the archive the build packs from them.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace RenderTest {

inline std::string FixturePath(const std::string& relative)
{
    return std::string(KORVEL_RESOURCE_FIXTURES) + "/" + relative;
}

inline std::string TestSkinArchivePath()
{
    return KORVEL_TEST_SKIN_ZIP;
}

// The archive packed from fixtures/layouts.
inline std::string TestLayoutsArchivePath()
{
    return KORVEL_TEST_LAYOUTS_ZIP;
}

// A build path as the program under test can open it: build paths are Unix paths, and under
// Wine they lie on drive Z:.
inline std::string ReachablePath(const std::string& path)
{
#ifdef _WIN32
    if (!path.empty() && path[0] == '/')
        return "Z:" + path;
#endif
    return path;
}

inline std::wstring Widen(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

inline std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace RenderTest
