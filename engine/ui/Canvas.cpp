/*
 * Binds the canvas's sorting order to a named field and registers the component.
 */
#include "engine/ui/Canvas.h"

namespace sd {

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.field("sortingOrder", &Canvas::sortingOrder); }

SD_REGISTER_COMPONENT(Canvas)

}  // namespace sd
