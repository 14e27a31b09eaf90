#pragma once

// How an application adds its own views to layout files: the layout builder offers it every
// tag the framework does not know.

#include <memory>

namespace DIDizozodor {

class BaseView;

class IXMLLayoutBuilderCallback {
public:
    // A new view for `tagName` (spelled as in the file); none skips the element and
    // everything inside it.
    virtual std::unique_ptr<BaseView> CreateCustomView(const wchar_t* tagName) = 0;

protected:
    IXMLLayoutBuilderCallback() = default;
    IXMLLayoutBuilderCallback(const IXMLLayoutBuilderCallback&) = default;
    IXMLLayoutBuilderCallback& operator=(const IXMLLayoutBuilderCallback&) = default;
    ~IXMLLayoutBuilderCallback() = default;
};

} // namespace DIDizozodor
