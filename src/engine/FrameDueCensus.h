// Lines that say why a frame is due, for a census of the frames a headless run
// runs (a benchmark counts them by cause). Slow and only asked for that: the
// frame loop never calls them.
#pragma once
#include <string>
#include <typeinfo>

namespace engine {

class RoutineTask;
namespace tween {
class Tween;
}

// "routine next frame: <function> line <n>" (a routine awaited: the one it waits for).
std::string DescribeWait(const RoutineTask& task);
// "tween <class> of <object> (<seconds> s)".
std::string DescribeTween(const tween::Tween& tween);
// "<class>" of a behaviour, an object or any polymorphic thing.
std::string ClassName(const std::type_info& type);

}  // namespace engine
