#include "editor/files/printing.h"

#include <cctype>
#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/files/text_reader.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "platform/data_files.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

constexpr int kTitleQuestionX = 120, kTitleQuestionY = 80;
constexpr int kTitleNoticeX = 196;

// Copies "qj-order.doc" line by line to the printer, each line ended by CR LF, up to the end
// of the file or its first byte 26. False when there is no document or the printer did not
// take the job.
bool copyOrderFormToPrinter(Editor& ed) {
    auto path = findDataFile(kOrderFormFile);
    TextReader document;
    if (!path || !document.open(*path)) return false;
    std::string job;
    do {
        job += document.readLine(255);
        job += "\r\n";
    } while (!document.atEnd());
    document.close();
    return ed.machine.printJob(job);
}

void drawTitleText(Editor& ed, int x, uint8_t colour, const std::string& text) {
    hidePointer(ed);
    ed.gfx.setDrawColour(colour);
    ed.gfx.drawText(x, kTitleQuestionY, text);
    showPointer(ed);
}

}  // namespace

void openPrinterChannel(Editor& ed) {
    ed.machine.setPrinterDevice("");
}

void printOrderForm(Editor& ed) {
    pressButton(ed, layout::kPrintButton);
    if (askQuestion(ed, kPromptColour, "Printer ready?") != Answer::Yes) return;
    showMessage(ed, Scroll::Up, kQuestionColour, "Printing ...");
    if (copyOrderFormToPrinter(ed)) {
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
    } else {
        showMessage(ed, Scroll::Up, kErrorColour, "Print error!");
    }
}

void printOrderFormAtTitle(Editor& ed) {
    pressButton(ed, layout::kTitlePrintButton);
    drawTitleText(ed, kTitleQuestionX, 11, "Do you have a printer, if so, is it ready (Y/N) ?");
    int answer = 0;
    while (answer != 'Y' && answer != 'N') {
        // The mouse is not polled meanwhile: the pointer stands still until the answer.
        answer = std::toupper(ed.machine.readKey());
        while (ed.machine.keyWaiting()) answer = std::toupper(ed.machine.readKey());
    }
    drawTitleText(ed, kTitleQuestionX, 8, std::string(50, static_cast<char>(kFullBlock)));
    if (answer == 'Y') {
        drawTitleText(ed, kTitleNoticeX, 13, "Printing registration form ...");
        copyOrderFormToPrinter(ed);
        drawTitleText(ed, kTitleNoticeX, 8, std::string(32, static_cast<char>(kFullBlock)));
    }
}

}  // namespace vld
