#include "core/numbers.hpp"
#include "core/error.hpp"
namespace tarno::num {
std::int32_t whole(double) { raise(error::kInvalidArgument); }
std::int32_t toInt32Cell(double) { raise(error::kInvalidArgument); }
float toSingle(double) { raise(error::kInvalidArgument); }
std::int32_t intFloor(double) { raise(error::kInvalidArgument); }
std::int32_t mod(double, double) { raise(error::kInvalidArgument); }
double divide(double, double) { raise(error::kInvalidArgument); }
}  // namespace tarno::num
