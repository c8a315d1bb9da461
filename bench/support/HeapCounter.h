#pragma once
// Counts every heap allocation of a benchmark program: C++ ones through operator new, the
// libraries' own (Bullet, OpenAL) through malloc. Linked into every benchmark program.
namespace bench {

long long HeapAllocations();

}  // namespace bench
