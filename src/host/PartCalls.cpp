/*
 * Holds the single pointer callPart() consults before each call.
 */
#include "host/PartCalls.h"

namespace qv {

namespace {
// Never deleted here; the setter keeps ownership.
PartStandIn* standInInUse = nullptr;
}

PartStandIn* partStandIn() { return standInInUse; }

void setPartStandIn(PartStandIn* standIn) { standInInUse = standIn; }

} // namespace qv
