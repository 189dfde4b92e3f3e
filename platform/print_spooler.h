#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vld {

// Where prints go on a desktop: each job to the system's print spooler ("lp -o raw", started
// without a shell, the job on its standard input), or appended to a device or file when one
// is named. Nothing here blocks: the spooler and the device are written without blocking and
// watched for a few seconds at most, asking keepWaiting between looks, so a printer that never
// answers costs a few seconds and never the program.
class PrintSpooler {
  public:
    static constexpr uint32_t kDefaultTimeLimit_ms = 5000;

    explicit PrintSpooler(uint32_t timeLimit_ms = kDefaultTimeLimit_ms)
        : timeLimit_ms_(timeLimit_ms) {}
    void setDevice(std::string_view path) { device_ = path; }
    // True when the spooler took the job (it ended with status 0) or the device took every
    // byte; false when either failed, the time ran out or keepWaiting said no.
    bool print(std::string_view job, const std::function<bool()>& keepWaiting);

  private:
    bool appendToDevice(std::string_view job, const std::function<bool()>& keepWaiting);
    bool sendToSpooler(std::string_view job, const std::function<bool()>& keepWaiting);

    uint32_t timeLimit_ms_;
    std::string device_;
};

}  // namespace vld
