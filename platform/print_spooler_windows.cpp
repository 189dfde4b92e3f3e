#include <windows.h>
#include <winspool.h>

#include <string>

#include "platform/print_delivery.h"
#include "platform/print_spooler.h"

// Prints on Windows: a job goes to the spooler as raw data, to the default printer or to the
// printer named; a name that is no installed printer is a file (or a port such as LPT1) the job
// is appended to. Written a block at a time, asking keepWaiting between blocks.
namespace vld {

namespace {

constexpr size_t kBlock = 4096;

std::wstring wide(std::string_view text) {
    if (text.empty()) return {};
    int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length);
    return result;
}

std::wstring defaultPrinter() {
    DWORD length = 0;
    GetDefaultPrinterW(nullptr, &length);
    if (length == 0) return {};
    std::wstring name(length, L'\0');
    if (!GetDefaultPrinterW(name.data(), &length)) return {};
    name.resize(length > 0 ? length - 1 : 0);
    return name;
}

bool isPrinter(std::wstring name) {
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, nullptr)) return false;
    ClosePrinter(printer);
    return true;
}

// Hands the job to the printer or file a block at a time; a block refused ends it.
template <typename WriteBlock>
bool writeInBlocks(std::string_view job, uint32_t limit_ms,
                   const std::function<bool()>& keepWaiting, WriteBlock write) {
    auto writeBlock = [&write](std::string_view& rest) {
        DWORD wrote = 0;
        if (!write(rest.data(), static_cast<DWORD>(std::min(rest.size(), kBlock)), &wrote))
            return false;
        rest.remove_prefix(wrote);
        return wrote > 0;
    };
    return print_delivery::writeWithin(job, limit_ms, keepWaiting, writeBlock, [] {});
}

}  // namespace

bool PrintSpooler::print(std::string_view job, const std::function<bool()>& keepWaiting) {
    if (!device_.empty() && !isPrinter(wide(device_))) return appendToDevice(job, keepWaiting);
    return sendToSpooler(job, keepWaiting);
}

bool PrintSpooler::appendToDevice(std::string_view job, const std::function<bool()>& keepWaiting) {
    std::wstring name = wide(device_);
    HANDLE file = CreateFileW(name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = writeInBlocks(job, timeLimit_ms_, keepWaiting,
                            [file](const char* bytes, DWORD size, DWORD* wrote) {
                                return WriteFile(file, bytes, size, wrote, nullptr) != 0;
                            });
    return CloseHandle(file) && ok;
}

bool PrintSpooler::sendToSpooler(std::string_view job, const std::function<bool()>& keepWaiting) {
    std::wstring name = device_.empty() ? defaultPrinter() : wide(device_);
    HANDLE printer = nullptr;
    if (name.empty() || !OpenPrinterW(name.data(), &printer, nullptr)) return false;
    wchar_t documentName[] = L"VELDAMOR", dataType[] = L"RAW";
    DOC_INFO_1W document{documentName, nullptr, dataType};
    bool ok = StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&document)) != 0;
    if (ok) {
        ok = StartPagePrinter(printer) &&
             writeInBlocks(job, timeLimit_ms_, keepWaiting,
                           [printer](const char* bytes, DWORD size, DWORD* wrote) {
                               return WritePrinter(printer, const_cast<char*>(bytes), size,
                                                   wrote) != 0;
                           }) &&
             EndPagePrinter(printer);
        ok = EndDocPrinter(printer) && ok;
    }
    ClosePrinter(printer);
    return ok;
}

}  // namespace vld
