// The designer's persistence and clipboard on big forms: SaveToFile and
// LoadFromFile of 1,000 and 10,000 controls, FormData read and written, and
// copy and paste of 1,000 controls. CreateInCode is the yardstick for the
// loads: the same controls made, named, sized and placed by code, so that a
// load's own cost is its time minus that one.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "VclBenchForm.h"
#include "designer/FDMain.h"
#include "vcl/Clipbrd.h"

namespace fdbench {
namespace {

using namespace vcl;

// Count controls: panels of nine (buttons, edits and shapes in turn) inside
// them, every tenth control a panel on the form, each with a name.
void FillForm(TForm* Form, int Count) {
    TPanel* Panel = nullptr;
    for (int I = 0; I < Count; ++I) {
        const std::string Id = std::to_string(I);
        if (I % 10 == 0) {
            Panel = PutControl<TPanel>(Form, Form, (I / 10) % 40 * 30, (I / 400) * 30, 28, 28);
            Panel->SetName("Panel" + Id);
            continue;
        }
        TControl* C = nullptr;
        switch (I % 3) {
        case 0:
            C = PutControl<TButton>(Form, Panel, I % 10, 2, 20, 10);
            break;
        case 1:
            C = PutControl<TEdit>(Form, Panel, I % 10, 12, 20, 10);
            break;
        default:
            C = PutControl<TShape>(Form, Panel, I % 10, 22, 20, 4);
            break;
        }
        C->SetName("C" + Id);
    }
}

void DestroyControls(TForm* Form) {
    while (Form->ControlCount() > 0)
        delete Form->Controls(Form->ControlCount() - 1);
}

struct TPersistBench {
    explicit TPersistBench(int Count) {
        Form = MakeShownForm();
        Designer = new fd::TFormDesigner(Form);
        Designer->SetName("FormDesigner1");
        FillForm(Form, Count);
        Bench.Pump();
        Dir = std::filesystem::temp_directory_path() /
              ("fd_persist_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Dir);
        File = (Dir / "layout.ini").string();
    }
    ~TPersistBench() { std::filesystem::remove_all(Dir); }
    TVclBenchSession Bench;
    TForm* Form = nullptr;
    fd::TFormDesigner* Designer = nullptr;
    std::filesystem::path Dir;
    std::string File;
};

void SaveToFile(benchmark::State& State) {
    TPersistBench B(int(State.range(0)));
    for (auto _ : State)
        B.Designer->SaveToFile(B.File);
    State.counters["bytes"] = double(std::filesystem::file_size(B.File));
}
BENCHMARK(SaveToFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void LoadFromFile(benchmark::State& State) {
    TPersistBench B(int(State.range(0)));
    B.Designer->SaveToFile(B.File);
    for (auto _ : State)
        B.Designer->LoadFromFile(B.File);
    State.counters["controls"] = double(B.Form->ComponentCount() - 1);
}
BENCHMARK(LoadFromFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What a load does beyond reading: the old controls destroyed, the new ones
// made, named, sized and placed.
void CreateInCode(benchmark::State& State) {
    TPersistBench B(int(State.range(0)));
    for (auto _ : State) {
        DestroyControls(B.Form);
        FillForm(B.Form, int(State.range(0)));
    }
}
BENCHMARK(CreateInCode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void GetFormData(benchmark::State& State) {
    TPersistBench B(int(State.range(0)));
    std::size_t Size = 0;
    for (auto _ : State)
        Size = B.Designer->FormData().size();
    State.counters["bytes"] = double(Size);
}
BENCHMARK(GetFormData)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void SetFormData(benchmark::State& State) {
    TPersistBench B(int(State.range(0)));
    B.Designer->SetClearBeforeLoad(true);
    const std::string Data = B.Designer->FormData();
    for (auto _ : State)
        B.Designer->SetFormData(Data);
    State.counters["controls"] = double(B.Form->ComponentCount() - 1);
}
BENCHMARK(SetFormData)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1,000 buttons on the form, all selected.
struct TClipboardBench : TPersistBench {
    TClipboardBench() : TPersistBench(0) {
        for (int I = 0; I < 1000; ++I)
            PutControl<TButton>(Form, Form, I % 40 * 30, I / 40 * 20, 28, 18)
                ->SetName("B" + std::to_string(I));
        Designer->SelectAll();
    }
};

void CopyThousand(benchmark::State& State) {
    TClipboardBench B;
    for (auto _ : State)
        B.Designer->CopyToClipboard();
    State.counters["bytes"] = double(Clipboard()->AsText().size());
}
BENCHMARK(CopyThousand)->Unit(benchmark::kMillisecond);

// Each paste adds 1,000 buttons under new names to a second form, which is
// emptied again outside the timing.
void PasteThousand(benchmark::State& State) {
    TClipboardBench B;
    B.Designer->CopyToClipboard();
    TForm* Target = MakeShownForm();
    auto* Pasting = new fd::TFormDesigner(Target);
    for (auto _ : State) {
        Pasting->PasteFromClipboard();
        State.PauseTiming();
        DestroyControls(Target);
        State.ResumeTiming();
    }
}
BENCHMARK(PasteThousand)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
