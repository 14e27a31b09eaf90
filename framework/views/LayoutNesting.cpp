/*
 * Counts nested layout loads per thread: the depth rises and falls with each scope, while the load
 * count resets only when an outermost scope starts.
 */
#include "framework/views/LayoutNesting.h"

namespace DIDizozodor {

namespace {

thread_local int tDepth = 0;
thread_local int tLoads = 0;

} // namespace

LayoutNestingScope::LayoutNestingScope()
{
    if (tDepth == 0)
        tLoads = 0;
    ++tDepth;
    ++tLoads;
    allowed_ = tDepth <= kMaxDepth && tLoads <= kMaxLoads;
}

LayoutNestingScope::~LayoutNestingScope()
{
    --tDepth;
}

bool LayoutNestingScope::CanEnterAnother()
{
    return tDepth < kMaxDepth && tLoads < kMaxLoads;
}

} // namespace DIDizozodor
