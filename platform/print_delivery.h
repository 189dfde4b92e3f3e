#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

// How a print job is handed over on every system: a piece at a time, within a time limit, so a
// printer that never answers costs a few seconds and never the program.
namespace vld::print_delivery {

class Deadline {
  public:
    explicit Deadline(uint32_t from_now_ms)
        : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(from_now_ms)) {}
    bool passed() const { return std::chrono::steady_clock::now() >= end_; }

  private:
    std::chrono::steady_clock::time_point end_;
};

// Hands the job over: `writeSome(rest)` takes what it can now from the front of the rest (false
// on an error), `waitForRoom()` waits a little before the next piece, and keepWaiting is asked
// between pieces. False on an error, when the time runs out or keepWaiting says no.
template <typename WriteSome, typename WaitForRoom>
bool writeWithin(std::string_view job, uint32_t limit_ms, const std::function<bool()>& keepWaiting,
                 WriteSome writeSome, WaitForRoom waitForRoom) {
    Deadline deadline(limit_ms);
    while (!job.empty()) {
        if (!writeSome(job)) return false;
        if (job.empty()) break;
        if (deadline.passed() || !keepWaiting()) return false;
        waitForRoom();
    }
    return true;
}

}  // namespace vld::print_delivery
