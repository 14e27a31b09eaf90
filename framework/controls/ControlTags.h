#pragma once

// The layout tags of the extended controls.

namespace DIDizozodor {

// Adds the controls' tags ("Edit", "RichEdit", "GifAnim", the list and its rows, the tree and its nodes) to the layout
// builder's table. Call once on the window thread before the first layout that uses them is
// built; later calls change nothing.
void InstallControlTags();

} // namespace DIDizozodor
