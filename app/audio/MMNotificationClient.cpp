/*
 * Of the five device notifications, only a default-device change is passed on; the others answer
 * S_OK and are dropped.
 */
#include "app/audio/MMNotificationClient.h"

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
    // The slot holds its lock across this call, so clearing the listener waits until the
    // forwarding ends.
    listener_.Notify([&](IMMNotificationClientChangedNotificationCallback& listener) {
        listener.OnDefaultDeviceChanged(flow, role, deviceId);
    });
    return S_OK;
}

HRESULT MMNotificationClient::OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY)
{
    return S_OK;
}
