#pragma once
// The command-line flags that set the outside services' behaviour, in a group of their
// own in --help. A value outside a flag's names fails the parse through CLI11's usual
// path (a message naming the flag and the accepted values, and a non-zero exit).
//
//   sd::ServiceOptions services;
//   sd::AddServiceFlags(app, services);
//   CLI11_PARSE(app, argc, argv);
//   sd::ModuleSettings modules;
//   modules.services = services;   // for sd::EngineModules(modules)
#include "engine/services/ServiceOptions.h"

namespace CLI {
class App;
}

namespace sd {

// `options` must outlive the parse; its current values are the defaults shown.
void AddServiceFlags(CLI::App& app, ServiceOptions& options);

}  // namespace sd
