// The localization's table of terms.
#include "engine/core/Errors.h"
#include "engine/localization/TermTable.h"
#include "tests/fuzz/FuzzInput.h"

// Parses the input straight from memory; a LoadError counts as a normal rejection, other
// exceptions escape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    sd::TermTable::Parse(fuzz::Text(data, size), "terms.csv");
  } catch (const sd::LoadError&) {
  }
  return 0;
}
