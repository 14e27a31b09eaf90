#pragma once

// The static per-class tables that route a notification to a handler method. Each entry
// holds a plain function made from the handler by a template, which casts the pump to the
// handler's class and calls it: member-function pointers differ in size and layout between
// compilers, so they never leave their own type. A table is an array whose length the
// compiler counts; no end marker can be forgotten.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "framework/views/Notification.h"

namespace DIDizozodor {

class CNotifyPump;

// How a handler takes the notification.
enum class NotifySignature : int32_t {
    Parameters = 1,   // (WParam, LParam)
    Notification = 2, // (Notification&)
};

using NotifyThunk = void (*)(CNotifyPump& pump, Notification& notification);

struct NotifyMapEntry {
    const wchar_t* kind;       // the notification name, compared exactly
    const wchar_t* sourceName; // the source view's name; empty for any source
    NotifySignature signature;
    NotifyThunk handler;
};

struct NotifyMap {
    const NotifyMap* baseMap; // the base class's table; none for the pump's own
    const NotifyMapEntry* entries;
    size_t entryCount;
};

template <size_t Count>
constexpr NotifyMap MakeNotifyMap(const NotifyMap* baseMap, const NotifyMapEntry (&entries)[Count])
{
    return NotifyMap{baseMap, entries, Count};
}

namespace NotifyMapDetail {

template <auto Handler>
struct HandlerTraits {
    static_assert(sizeof(decltype(Handler)) == 0,
                  "a notify handler is a member of a CNotifyPump class taking (Notification&) or "
                  "(uintptr_t, intptr_t) and answering nothing");
};

template <class Pump, void (Pump::*Handler)(Notification&)>
struct HandlerTraits<Handler> {
    static constexpr NotifySignature kSignature = NotifySignature::Notification;
    static void Call(CNotifyPump& pump, Notification& notification)
    {
        (static_cast<Pump&>(pump).*Handler)(notification);
    }
};

template <class Pump, void (Pump::*Handler)(uintptr_t, intptr_t)>
struct HandlerTraits<Handler> {
    static constexpr NotifySignature kSignature = NotifySignature::Parameters;
    static void Call(CNotifyPump& pump, Notification& notification)
    {
        (static_cast<Pump&>(pump).*Handler)(notification.WParam, notification.LParam);
    }
};

} // namespace NotifyMapDetail

// An entry calling `Handler`, a member function of a class derived from CNotifyPump taking
// either (Notification&) or (uintptr_t wParam, intptr_t lParam).
template <auto Handler>
constexpr NotifyMapEntry NotifyOn(const wchar_t* kind, const wchar_t* sourceName = L"")
{
    using Traits = NotifyMapDetail::HandlerTraits<Handler>;
    return NotifyMapEntry{kind, sourceName, Traits::kSignature, &Traits::Call};
}

} // namespace DIDizozodor
