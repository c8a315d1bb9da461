/*
 * Registers the fixture components with the engine by name, exposing their ops to scene bindings
 * and the press count as state that can be inspected.
 */
#include "tests/flowa/FlowTestComponents.h"

#include "engine/core/Engine.h"

namespace flowatest {

void TapCounter::Reflect(sd::TypeBuilder<TapCounter>& t) { t.state("presses", &TapCounter::presses).op("Press", &TapCounter::Press); }
SD_REGISTER_COMPONENT(TapCounter)

void SceneSwitch::Reflect(sd::TypeBuilder<SceneSwitch>& t) { t.op("Load", &SceneSwitch::Load); }
void SceneSwitch::Load(std::string scene) { sd::SceneManager::LoadScene(scene); }
SD_REGISTER_COMPONENT(SceneSwitch)

}  // namespace flowatest
