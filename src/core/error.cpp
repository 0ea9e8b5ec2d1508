/*
 * Builds and throws run-time errors whose text gives the number, not the site.
 */
#include "core/error.hpp"

namespace tarno {

RuntimeError::RuntimeError(int number, int site)
    : std::runtime_error("run-time error " + std::to_string(number)), number_(number), site_(site) {}

void raise(int number) { throw RuntimeError(number); }

}  // namespace tarno
