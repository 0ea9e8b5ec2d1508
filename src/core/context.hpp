/// What every screen and routine of the program works with: the platform,
/// the tables and the run's random generator, passed by reference.
#pragma once

namespace tarno {

namespace platform {
class Platform;
}
namespace data {
struct Tables;
}
class Random;

struct Context {
  platform::Platform& io;
  data::Tables& tables;
  Random& random;
};

}  // namespace tarno
