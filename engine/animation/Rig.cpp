/*
 * Makes the rig's weight a scene field for aim constraints to read.
 */
#include "engine/animation/Rig.h"

namespace sd {

void Rig::Reflect(TypeBuilder<Rig>& t) { t.field("weight", &Rig::weight); }

SD_REGISTER_COMPONENT(Rig)

}  // namespace sd
