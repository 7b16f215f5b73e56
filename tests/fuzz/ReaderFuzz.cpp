// Feeds arbitrary bytes as a binary form stream to TReader::ReadRootComponent,
// into the filer suite's test classes (every property kind: integers, enums,
// sets, strings, floats, int64, sub-objects, component references, events,
// collections, string lists, binary and hand-defined data).
//
// Each input is read four ways: into a given TMainForm or into a root the
// reader creates, with Error handled (skip and go on) or not, and with a large
// or a tiny read buffer. Every read either succeeds or raises one of the class
// library's exceptions; after an error nothing is left loading. What was read
// is written again, and that stream must read back; from the second write on,
// the bytes no longer change.

#include "FilerTestClasses.h"
#include "FilerTestUtil.h"

#include "rtl/Exceptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace filertest;

// Nothing owned by Root is left in csLoading or csReading.
void CheckNothingLoading(TComponent* Root) {
    auto Loading = [](TComponent* C) {
        const TComponentState State = C->ComponentState();
        return State.Contains(csLoading) || State.Contains(csReading);
    };
    if (Loading(Root)) std::abort();
    for (int I = 0; I < Root->ComponentCount(); ++I)
        if (Loading(Root->Components(I))) std::abort();
}

// What the reader made of the stream writes a stream that reads back. The
// first write may differ from the next, as a property set to what the writer
// leaves out (an empty string) reads back as the class's default; from the
// second write on, writing and reading again gives the same bytes.
void CheckRoundTrip(TComponent* Root) {
    std::string Written = WriteRoot(Root);
    for (int Pass = 0; Pass < 2; ++Pass) {
        try {
            std::unique_ptr<TComponent> Again(ReadRoot(Written));
            const std::string Rewritten = WriteRoot(Again.get());
            if (Pass == 1 && Rewritten != Written) {
                if (std::getenv("FD_FUZZ_TRACE"))
                    std::fprintf(stderr, "written:\n%s\nagain:\n%s\n",
                                 BinaryToText(Written).c_str(), BinaryToText(Rewritten).c_str());
                std::abort();
            }
            Written = Rewritten;
        } catch (const vcl::Exception& E) {
            if (std::getenv("FD_FUZZ_TRACE"))
                std::fprintf(stderr, "re-read failed: %s\n", E.Message().c_str());
            std::abort();
        }
    }
}

void ReadOnce(const std::string& Bytes, bool IntoForm, bool Handled, int BufSize) {
    TStringStream Stream(Bytes);
    TReader Reader(Stream, BufSize);
    if (Handled)
        Reader.SetOnError([](TReader*, const std::string&, bool& Answer) { Answer = true; });
    std::unique_ptr<TComponent> Root;
    if (IntoForm) Root = std::make_unique<TMainForm>(nullptr);
    try {
        TComponent* Read = Reader.ReadRootComponent(Root.get());
        if (!IntoForm) Root.reset(Read);
    } catch (const vcl::Exception&) {
        if (Root) CheckNothingLoading(Root.get());
        return;
    }
    CheckNothingLoading(Root.get());
    CheckRoundTrip(Root.get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    RegisterFilerTestClasses();
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    ReadOnce(Bytes, true, true, 2048);
    ReadOnce(Bytes, true, false, 7);
    ReadOnce(Bytes, false, true, 3);
    ReadOnce(Bytes, false, false, 2048);
    return 0;
}
