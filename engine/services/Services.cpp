/*
 * Builds the services around one shared context. Members initialise in the order the class
 * declares them: options_, queue_ and cards_ have to precede context_, and AdConsent already reads
 * the options while being constructed.
 */
#include "engine/services/Services.h"

#include "engine/save/DataFolder.h"

namespace sd {

Services::Services(Engine& engine, ServiceOptions options)
    : options_(std::move(options)),
      queue_(engine),
      cards_(queue_),
      context_{engine, queue_, cards_, options_},
      ads_(context_),
      consent_(context_),
      mediation_(context_),
      core_(context_),
      analytics_(context_, DataFolder(engine.config())),
      review_(context_) {}

}  // namespace sd
