#pragma once

// The views the layout builder makes for the framework's own tags.

#include <memory>

namespace DIDizozodor {

class BaseView;

// A new view for a built-in tag (matched ignoring case, except where a tag asks for its exact
// spelling); none for a tag the framework does not know, which the builder then offers to
// the application.
std::unique_ptr<BaseView> CreateLayoutTagView(const wchar_t* tag);

using LayoutViewFactory = std::unique_ptr<BaseView> (*)();

// How a layout must spell a tag for it to match.
enum class LayoutTagCase { Ignored, Exact };

// Adds a tag for views of a room above this one, which the table cannot name itself; a tag
// already known keeps its view. False when it was not added.
bool AddLayoutTag(const wchar_t* tag, LayoutViewFactory make, LayoutTagCase spelling = LayoutTagCase::Ignored);

} // namespace DIDizozodor
