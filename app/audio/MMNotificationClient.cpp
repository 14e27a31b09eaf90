#include "app/audio/MMNotificationClient.h"

HRESULT MMNotificationClient::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, kIidMMNotificationClient)) {
        AddRef();
        *object = static_cast<IMMNotificationClient*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG MMNotificationClient::AddRef()
{
    return ++refCount_;
}

ULONG MMNotificationClient::Release()
{
    // Embedded in its owner: reaching zero never deletes it, and the count never wraps.
    ULONG count = refCount_.load();
    while (count > 0 && !refCount_.compare_exchange_weak(count, count - 1)) {
    }
    return count > 0 ? count - 1 : 0;
}

HRESULT MMNotificationClient::OnDeviceStateChanged(LPCWSTR, DWORD)
{
    return S_OK;
}

HRESULT MMNotificationClient::OnDeviceAdded(LPCWSTR)
{
    return S_OK;
}

HRESULT MMNotificationClient::OnDeviceRemoved(LPCWSTR)
{
    return S_OK;
}

HRESULT MMNotificationClient::OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId)
{
    listener_.Notify([&](IMMNotificationClientChangedNotificationCallback& listener) {
        listener.OnDefaultDeviceChanged(flow, role, deviceId);
    });
    return S_OK;
}

HRESULT MMNotificationClient::OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY)
{
    return S_OK;
}
