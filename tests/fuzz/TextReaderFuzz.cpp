// Feeds arbitrary bytes as text forms through ObjectTextToBinary and TReader,
// into the filer suite's test classes, two ways:
//   form:      one text object converted and read into a TMainForm, with
//              Error handled and not handled;
//   clipboard: text objects one after another, each converted and read with
//              ReadComponents into a panel of a form that already holds
//              components, as pasting does.
// Every step either succeeds or raises one of the class library's exceptions;
// what the form held before a paste is still there after it.

#include "FilerTestClasses.h"
#include "FilerTestUtil.h"

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace filertest;

void ReadForm(const std::string& Text, bool Handled) {
    std::string Binary;
    try {
        Binary = TextToBinary(Text);
    } catch (const vcl::Exception&) {
        return;
    }
    TMainForm Form(nullptr);
    TStringStream Stream(Binary);
    TReader Reader(Stream, 2048);
    if (Handled)
        Reader.SetOnError([](TReader*, const std::string&, bool& Answer) { Answer = true; });
    try {
        Reader.ReadRootComponent(&Form);
    } catch (const vcl::Exception&) {
    }
    if (Form.ComponentState().Contains(csLoading)) std::abort();
}

void Paste(const std::string& Text) {
    TMainForm Form(nullptr);
    auto* Target = new TPanel(&Form);
    Target->SetName("Target");
    auto* Kept = new TButton(&Form);
    Kept->SetName("Kept");
    Kept->SetParent(Target);
    Kept->SetCaption("kept");

    TStringStream In(Text);
    for (int Objects = 0; In.Position() < In.Size() && Objects < 64; ++Objects) {
        TStringStream Binary;
        try {
            const std::int64_t Before = In.Position();
            ObjectTextToBinary(In, Binary);
            if (In.Position() <= Before) std::abort(); // no progress: would loop
        } catch (const vcl::Exception&) {
            break;
        }
        Binary.SetPosition(0);
        try {
            TReader Reader(Binary, 2048);
            Reader.SetOnError([](TReader*, const std::string&, bool& Answer) { Answer = true; });
            Reader.ReadComponents(&Form, Target, nullptr);
        } catch (const vcl::Exception&) {
        }
    }
    // An inherited Kept in the text may legitimately be read into the button.
    const bool Named = vcl::UpperCase(Text).find("KEPT") != std::string::npos;
    if (Form.FindComponent("Kept") != Kept ||
        (!Named && (Kept->Parent() != Target || Kept->Caption() != "kept")))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    RegisterFilerTestClasses();
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    ReadForm(Text, true);
    ReadForm(Text, false);
    Paste(Text);
    return 0;
}
