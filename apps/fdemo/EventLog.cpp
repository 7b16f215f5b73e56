/*
 * Keeps the event lines in memory in order of arrival and can echo them to a stream as they come.
 * Lines are only appended, so an index taken from the line count stays valid for a later Since.
 */
#include "EventLog.h"

#include "vcl/Controls.h"
#include "vcl/Forms.h"

namespace fdemo {

void TEventLog::Line(const std::string& Text) {
    FLines.push_back(Text);
    if (FEcho != nullptr) {
        std::fprintf(FEcho, "%s\n", Text.c_str());
        // Without the flush, a line could sit in the stream's buffer while a program reading a
        // pipe waits for it.
        std::fflush(FEcho);
    }
}

void TEventLog::Ready(const vcl::TCustomForm* Form) {
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* Control = dynamic_cast<vcl::TControl*>(Form->Components(I));
        if (Control == nullptr || Control->Parent() == nullptr || Control->Name().empty()) continue;
        // Left and Top are relative to the parent, so the parent converts them, not the control.
        const win::POINT P = Control->Parent()->ClientToScreen({Control->Left(), Control->Top()});
        Line("control " + Control->Name() + " " + BoundsText(Control) +
             " screen=" + std::to_string(P.x) + "," + std::to_string(P.y));
    }
    const win::POINT Origin = Form->ClientOrigin();
    // Comes last, so whoever waits for READY already has the control lines.
    Line("READY client=" + std::to_string(Origin.x) + "," + std::to_string(Origin.y));
}

std::vector<std::string> TEventLog::Since(std::size_t First) const {
    if (First >= FLines.size()) return {};
    return {FLines.begin() + std::ptrdiff_t(First), FLines.end()};
}

std::string BoundsText(const vcl::TControl* Control) {
    return std::to_string(Control->Left()) + "," + std::to_string(Control->Top()) + "," +
           std::to_string(Control->Width()) + "," + std::to_string(Control->Height());
}

std::string NameOf(const vcl::TControl* Control) {
    return Control != nullptr ? Control->Name() : "nil";
}

} // namespace fdemo
