// Whole forms through the filer, as the designer saves and loads them: the
// 1,000- and 10,000-component forms read into a shown form (every control
// created, with its window, and painted) and written back from it.

#include <benchmark/benchmark.h>

#include "VclBenchForm.h"
#include "classes/ObjectConversions.h"
#include "classes/Reader.h"
#include "classes/Writer.h"

#include <fstream>
#include <iterator>

namespace fdbench {
namespace {

using namespace vcl;

// The 1,000- or 10,000-component form.
std::string BigFormBinary(int Components) {
    std::ifstream In(FD_TEST_DATA_DIR "/formats/big/big" + std::to_string(Components) + ".bin",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The stream names event handlers the bench form does not have: skip them.
void ReadInto(TForm* Form, const std::string& Binary) {
    TStringStream Stream(Binary);
    TReader Reader(Stream, 4096);
    Reader.SetOnError([](TReader*, const std::string&, bool& Handled) { Handled = true; });
    Reader.ReadRootComponent(Form);
}

void ReadBigFormIntoShownForm(benchmark::State& State) {
    TVclBenchSession Bench;
    const std::string Binary = BigFormBinary(int(State.range(0)));
    if (Binary.empty()) State.SkipWithError("the big form's file was not found");
    int Components = 0;
    for (auto _ : State) {
        TForm* Form = MakeShownForm(1024, 768);
        ReadInto(Form, Binary);
        Bench.Pump();
        Components = Form->ComponentCount();
        State.PauseTiming();
        delete Form;
        Bench.Pump();
        State.ResumeTiming();
    }
    State.counters["components"] = Components;
}
BENCHMARK(ReadBigFormIntoShownForm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void WriteBigFormFromShownForm(benchmark::State& State) {
    TVclBenchSession Bench;
    TForm* Form = MakeShownForm(1024, 768);
    ReadInto(Form, BigFormBinary(int(State.range(0))));
    Bench.Pump();
    std::int64_t Size = 0;
    for (auto _ : State) {
        TMemoryStream Stream;
        {
            TWriter Writer(Stream, 2048);
            Writer.WriteRootComponent(Form);
        }
        Size = Stream.Size();
    }
    State.counters["bytes"] = double(Size);
}
BENCHMARK(WriteBigFormFromShownForm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
