/*
 * Turns the recorded frame times into nearest-rank quantiles and joins them with the process's
 * resource use in one line.
 */
#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

float RunStats::QuantileUs(double q) const {
  if (frameUs_.empty()) return 0;
  // Copied because nth_element reorders its input. Five frames at q = 0.5 give rank ceil(2.5) = 3,
  // index 2; q = 0 is raised to rank 1.
  std::vector<float> sorted = frameUs_;
  const size_t rank =
      std::clamp<size_t>(static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size()))), 1, sorted.size());
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(rank - 1), sorted.end());
  return sorted[rank - 1];
}

std::string RunStats::Line() const {
  // Linux gives ru_maxrss in kilobytes, hence the division by 1024 below.
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "stats: %zu frames, frame median %.1f us, p99 %.1f us, cpu %.2f s (user %.2f s, system %.2f s), "
                "peak memory %.1f MB",
                frames(), QuantileUs(0.5), QuantileUs(0.99), seconds(ru.ru_utime) + seconds(ru.ru_stime),
                seconds(ru.ru_utime), seconds(ru.ru_stime), static_cast<double>(ru.ru_maxrss) / 1024.0);
  return buf;
}
