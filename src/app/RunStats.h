// What a run cost, for --stats: frame times, CPU time and peak memory.
//
// Contract:
// - FrameBegin/FrameEnd bracket one frame (the player's decision and the
//   frame loop's step, not the wait for the display).
// - Line() is one line: frames run, median and 99th-percentile frame time
//   (nearest rank), user and system CPU time of the process, peak resident memory.
#pragma once
#include <chrono>
#include <string>
#include <vector>

class RunStats {
 public:
  // A frame already begun goes on (the player's decision starts the frame before the step).
  void FrameBegin() {
    if (open_) return;
    open_ = true;
    begin_ = std::chrono::steady_clock::now();
  }
  void FrameEnd() {
    open_ = false;
    frameUs_.push_back(std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - begin_).count());
  }
  size_t frames() const { return frameUs_.size(); }
  // The q-quantile (0..1) of the frame times in microseconds, 0 with no frames.
  float QuantileUs(double q) const;
  std::string Line() const;

 private:
  std::chrono::steady_clock::time_point begin_;
  std::vector<float> frameUs_;
  bool open_ = false;
};
