/*
 * Exposes the call lists of three pointer events to the reflector.
 */
#include "engine/ui/PointerTrigger.h"

namespace engine {

void PointerTrigger::Reflect(Reflector& r) {
    r.Field("onDown", onDown_.Calls());
    r.Field("onUp", onUp_.Calls());
    r.Field("onClick", onClick_.Calls());
}

}  // namespace engine
