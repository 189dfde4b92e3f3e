#pragma once

#include <string>
#include <string_view>

namespace vld {

// Where prints go on a desktop: each job to the system's print spooler ("lp -o raw", started
// without a shell, the job on its standard input), or appended to a device or file when one
// is named. A spooler that is missing or fails loses the print, never the program.
class PrintSpooler {
  public:
    void setDevice(std::string_view path) { device_ = path; }
    void print(std::string_view job);

  private:
    void appendToDevice(std::string_view job);
    void sendToSpooler(std::string_view job);

    std::string device_;
};

}  // namespace vld
