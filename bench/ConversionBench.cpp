// Conversions of the large synthetic forms, both ways, through the streams
// the designer uses (string streams in memory).

#include "BigForm.h"

#include "classes/ObjectConversions.h"
#include "rtl/Streams.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace {

struct TForm {
    std::string Text;
    std::string Binary;
};

// Each size is made once: its text, and the binary made from that text.
const TForm& Form(int Components) {
    static std::map<int, TForm> Forms;
    TForm& Result = Forms[Components];
    if (Result.Text.empty()) {
        Result.Text = fdbench::MakeBigFormText(Components);
        vcl::TStringStream In(Result.Text), Out;
        vcl::ObjectTextToBinary(In, Out);
        Result.Binary = Out.DataString();
    }
    return Result;
}

void TextToBinary(benchmark::State& State) {
    const TForm& F = Form(static_cast<int>(State.range(0)));
    vcl::TStringStream In(F.Text);
    for (auto _ : State) {
        In.SetPosition(0);
        vcl::TStringStream Out;
        vcl::ObjectTextToBinary(In, Out);
        benchmark::DoNotOptimize(Out.DataString().data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * F.Text.size()));
}

void BinaryToText(benchmark::State& State) {
    const TForm& F = Form(static_cast<int>(State.range(0)));
    vcl::TStringStream In(F.Binary);
    for (auto _ : State) {
        In.SetPosition(0);
        vcl::TStringStream Out;
        vcl::ObjectBinaryToText(In, Out);
        benchmark::DoNotOptimize(Out.DataString().data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * F.Binary.size()));
}

// Memory to memory without streams: what fdconv does between reading and writing.
void TextToBinaryInMemory(benchmark::State& State) {
    const TForm& F = Form(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        std::string Out;
        vcl::ConvertObjects(F.Text, Out, vcl::sfBinary);
        benchmark::DoNotOptimize(Out.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * F.Text.size()));
}

void BinaryToTextInMemory(benchmark::State& State) {
    const TForm& F = Form(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        std::string Out;
        vcl::ConvertObjects(F.Binary, Out, vcl::sfText);
        benchmark::DoNotOptimize(Out.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * F.Binary.size()));
}

BENCHMARK(TextToBinary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BinaryToText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TextToBinaryInMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BinaryToTextInMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The generated 10,000-component form must be the reference file, so the
// figures are for the forms the tests check.
bool GeneratorMatchesReference() {
    std::ifstream In(std::string(FD_TEST_DATA_DIR) + "/formats/big/big10000.txt", std::ios::binary);
    if (!In) return true; // an installed tree without test data
    const std::string Reference{std::istreambuf_iterator<char>(In),
                                std::istreambuf_iterator<char>()};
    return Reference == Form(10000).Text;
}

} // namespace

int main(int Argc, char** Argv) {
    if (!GeneratorMatchesReference()) {
        std::fprintf(stderr, "bench_conversions: the generated form differs from big10000.txt\n");
        return 1;
    }
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
