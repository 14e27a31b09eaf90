/*
 * One counter for the whole process, built on the first call.
 */
#include "framework/render/portable/OnTheFlyFontIds.h"

namespace DIDizozodor {

OnTheFlyFontIds& OnTheFlyFontIds::Process()
{
    static OnTheFlyFontIds ids;
    return ids;
}

} // namespace DIDizozodor
