/*
 * Binds the recorder's methods to the names that event lists call.
 */
#include "tests/ui/PressRecorder.h"

namespace sd::test {

void PressRecorder::Reflect(TypeBuilder<PressRecorder>& t) {
  t.op("Record", &PressRecorder::Record).op("RecordValue", &PressRecorder::RecordValue);
}

SD_REGISTER_COMPONENT(PressRecorder)

}  // namespace sd::test
