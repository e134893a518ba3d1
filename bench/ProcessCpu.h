// CPU time of the whole process in seconds: on a shared machine the wall clock
// also counts the time other processes had the cores.
#pragma once
#include <time.h>

inline double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
