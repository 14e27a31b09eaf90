#pragma once

// Which of the two layouts of the skin suits a screen: the large one from 2500 pixels up.

constexpr int kLargeLayoutMinScreenWidth = 2500;

inline const wchar_t* LayoutFileForScreenWidth(int screenWidth)
{
    return screenWidth >= kLargeLayoutMinScreenWidth ? L"layout_main_large.xml" : L"layout_main.xml";
}
