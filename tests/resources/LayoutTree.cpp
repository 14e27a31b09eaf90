/*
 * Turns a UTF-8 markup document into a tree of plain LayoutElement values and answers lookups over
 * that tree. ParseLayout loads the bytes into a MarkupDocument, and Convert then copies each
 * element's tag, its attributes in document order and its children. Every wide string passes
 * through Narrow along the way. ForEachElement walks the finished tree depth first with each
 * element's parent, and ElementsNamed, Has, Get and Describe build on it. ImageFileOf stands apart
 * and only reads the file part of an image descriptor string.
 */
#include "tests/resources/LayoutTree.h"

#include "framework/markup/MarkupDocument.h"
#include "framework/markup/MarkupNode.h"

using namespace DIDizozodor;

namespace SkinTest {

namespace {

// Layout files are ASCII; anything else shows up as '?' in a failed comparison.
std::string Narrow(const wchar_t* text)
{
    // A null pointer gives an empty string. Only code points 1 to 127 are kept as they are, so
    // L"café" becomes "caf?".
    std::string out;
    for (; text && *text; ++text)
        out += (*text > 0 && *text < 0x80) ? static_cast<char>(*text) : '?';
    return out;
}

LayoutElement Convert(const MarkupNode& node)
{
    LayoutElement element;
    element.tag = Narrow(node.TagName());
    for (int i = 0; i < node.AttributeCount(); ++i)
        element.attributes.emplace_back(Narrow(node.AttributeNameAt(i)), Narrow(node.AttributeValueAt(i)));
    // Children are followed through FirstChild and NextSibling until Exists turns false, and each
    // child is converted recursively, so recursion depth matches the document's nesting.
    for (MarkupNode child = node.FirstChild(); child.Exists(); child = child.NextSibling())
        element.children.push_back(Convert(child));
    return element;
}

} // namespace

bool LayoutElement::Has(const std::string& name) const
{
    for (const auto& attribute : attributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

std::string LayoutElement::Get(const std::string& name) const
{
    // Linear scan that returns the first match, so with a duplicated attribute name the later
    // value is never seen. Has scans in the same way.
    for (const auto& attribute : attributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    return std::string();
}

std::string LayoutElement::Describe() const
{
    // For tag "Button" with name "button_close" this gives Button "button_close"; without a name
    // attribute it is just the tag.
    return Has("name") ? tag + " \"" + Get("name") + "\"" : tag;
}

bool ParseLayout(const std::vector<uint8_t>& bytes, LayoutElement* root, std::string* error)
{
    MarkupDocument document;
    if (!document.LoadBytes(bytes.data(), bytes.size(), MarkupEncoding::Utf8)) {
        *error = Narrow(document.LastErrorMessage()) + " at \"" + Narrow(document.LastErrorLocation()) + "\"";
        return false;
    }
    const MarkupNode node = document.RootElement();
    if (!node.Exists()) {
        *error = "no root element";
        return false;
    }
    *root = Convert(node);
    return true;
}

void ForEachElement(const LayoutElement& root,
                    const std::function<void(const LayoutElement& element, const LayoutElement* parent)>& visit)
{
    // Held in a std::function so the lambda can call itself through the captured reference. The
    // parent pointers it hands out point into `root` and stay valid only while that tree is
    // unchanged.
    const std::function<void(const LayoutElement&, const LayoutElement*)> walk =
        [&](const LayoutElement& element, const LayoutElement* parent) {
            visit(element, parent);
            for (const LayoutElement& child : element.children)
                walk(child, &element);
        };
    walk(root, nullptr);
}

std::vector<const LayoutElement*> ElementsNamed(const LayoutElement& root, const std::string& name)
{
    std::vector<const LayoutElement*> found;
    // The returned pointers point into `root`, so they must not outlive it or survive changes to
    // its children.
    ForEachElement(root, [&](const LayoutElement& element, const LayoutElement*) {
        if (element.Has("name") && element.Get("name") == name)
            found.push_back(&element);
    });
    return found;
}

std::string ImageFileOf(const std::string& descriptor)
{
    // For "file='music-opened.png' dest='41,0,129,86'" the key is at 0, start is 6 and end is the
    // quote after png, giving "music-opened.png".
    const size_t key = descriptor.find("file='");
    if (key == std::string::npos)
        return descriptor.find('=') == std::string::npos ? descriptor : std::string();
    const size_t start = key + 6;
    const size_t end = descriptor.find('\'', start);
    // An unterminated quote also gives an empty string.
    return end == std::string::npos ? std::string() : descriptor.substr(start, end - start);
}

} // namespace SkinTest
