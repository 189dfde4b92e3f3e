/*
 * Lets a refused output travel as a std::error_code: the code carries the enum's number, and the
 * category turns it back into words, with a general one for a number it does not know.
 */
#include <string>

#include "editor/files/safe_write.h"

namespace vld {

namespace {

class OutputRefusalCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "output"; }
    std::string message(int value) const override {
        switch (static_cast<OutputRefusal>(value)) {
            case OutputRefusal::device:
                return "is a device";
            case OutputRefusal::fifo:
                return "is a FIFO";
            case OutputRefusal::socket:
                return "is a socket";
            case OutputRefusal::sameFile:
                return "is the same file as another output";
            case OutputRefusal::interrupted:
                return "interrupted";
        }
        return "refused";
    }
};

}  // namespace

std::error_code make_error_code(OutputRefusal refusal) {
    // One object for every code, as error codes compare their categories by address.
    static const OutputRefusalCategory category;
    return {static_cast<int>(refusal), category};
}

}  // namespace vld
