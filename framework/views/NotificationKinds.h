#pragma once

// Every kind of notification the framework's views raise, named once: the raising view and
// every listener that compares a kind use these, so a kind cannot be misspelt on one side
// only. The texts are what listeners in applications compare too, and must not change.

namespace DIDizozodor {
namespace NotificationKind {

// A button released over itself.
inline constexpr wchar_t kClick[] = L"click";
// An option or check box whose selected state the user changed; in a group only the option
// that became selected.
inline constexpr wchar_t kSelectChanged[] = L"selectchanged";
// A slider's value moved by the user.
inline constexpr wchar_t kValueChanged[] = L"valuechanged";
inline constexpr wchar_t kSliderStartTracking[] = L"sliderstarttracking";
// "stopt" as it has always been spelt.
inline constexpr wchar_t kSliderStopTracking[] = L"sliderstopttracking";
// WParam the new scroll position, LParam the previous one.
inline constexpr wchar_t kScroll[] = L"scroll";
// WParam the new page's index, LParam the previous one.
inline constexpr wchar_t kTabSelect[] = L"tabselect";
// WParam the link's index.
inline constexpr wchar_t kLink[] = L"link";
inline constexpr wchar_t kMenu[] = L"menu";
inline constexpr wchar_t kTimer[] = L"timer";
inline constexpr wchar_t kSetFocus[] = L"setfocus";
inline constexpr wchar_t kKillFocus[] = L"killfocus";
// The host's first paint of its tree.
inline constexpr wchar_t kWindowInit[] = L"windowinit";
// Edit fields.
inline constexpr wchar_t kReturn[] = L"return";
inline constexpr wchar_t kTextChanged[] = L"textchanged";
// Lists and combo boxes: WParam the new index (-1 as uintptr_t when cleared), LParam the previous.
inline constexpr wchar_t kItemSelect[] = L"itemselect";
inline constexpr wchar_t kItemClick[] = L"itemclick";
inline constexpr wchar_t kItemActivate[] = L"itemactivate";
inline constexpr wchar_t kHeaderClick[] = L"headerclick";
inline constexpr wchar_t kDropDown[] = L"dropdown";
inline constexpr wchar_t kItemDoubleClick[] = L"itemdbclick";

} // namespace NotificationKind
} // namespace DIDizozodor
