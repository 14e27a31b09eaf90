#pragma once

// A layout file read with the framework's markup parser into plain values that tests can
// compare, walk and print.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace SkinTest {

struct LayoutElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::vector<LayoutElement> children;

    bool Has(const std::string& name) const;
    // Empty when the attribute is missing.
    std::string Get(const std::string& name) const;
    // The tag and its name attribute, for messages.
    std::string Describe() const;
};

// False, with the parser's message in `error`, when the bytes do not parse as UTF-8 markup.
bool ParseLayout(const std::vector<uint8_t>& bytes, LayoutElement* root, std::string* error);

// Every element below and including `root`, parents before children, with its parent (null
// for the root).
void ForEachElement(const LayoutElement& root,
                    const std::function<void(const LayoutElement& element, const LayoutElement* parent)>& visit);

// Elements whose "name" attribute is `name`.
std::vector<const LayoutElement*> ElementsNamed(const LayoutElement& root, const std::string& name);

// The file an image descriptor draws: the whole text when it is a bare name, else the value of
// its file='...' item; empty when it names none.
std::string ImageFileOf(const std::string& descriptor);

} // namespace SkinTest
