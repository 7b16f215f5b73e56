#pragma once
// The form both undo benchmarks use: a shown form with Count panels (24 x 30,
// 40 to a row), all selected, a designer, and a history that is attached to
// the designer at once or left for the benchmark to attach.

#include <cstddef>
#include <vector>

#include "VclBenchForm.h"
#include "backend/headless/HeadlessBackend.h"
#include "designer/FDMain.h"
#include "designer/FDUndo.h"
#include "vcl/Panel.h"
#include "win/Input.h"

namespace fdbench {

struct TUndoBenchForm {
    TUndoBenchForm(int Count, bool AttachHistory) {
        vcl::TForm* Form = MakeShownForm(1200, 1000);
        for (int I = 0; I < Count; ++I)
            Panels.push_back(PutControl<vcl::TPanel>(Form, Form, 10 + (I % 40) * 28,
                                                     40 + (I / 40) * 36, 24, 30));
        Designer = new fd::TFormDesigner(Form);
        History = new fd::TFDUndoHistory(Designer);
        if (AttachHistory) History->SetDesigner(Designer);
        Designer->SetActive(true);
        Bench.Pump();
        for (int I = Count - 1; I >= 0; --I)
            Designer->AddControl(Panels[std::size_t(I)]);
    }
    // Picks the selection up and moves it by Dx; the drop is left to the caller.
    bool PickUp(int Dx) {
        win::headless::THeadlessBackend& Input = Bench.Session().Backend();
        const win::POINT Start = vcl::TVclTestSession::ScreenPoint(Panels[0], {5, 5});
        Input.AdvanceTime(1000); // a press where the last drop let go is no double click
        Input.MouseMove(Start);
        Input.MouseDown();
        Input.MouseMove(Start.x + Dx, Start.y);
        return Designer->MouseAction() == fd::maDragging;
    }
    void Drop() {
        Bench.Session().Backend().MouseUp();
        Bench.Pump();
    }
    void DragBy(int Dx) {
        PickUp(Dx);
        Drop();
    }

    TVclBenchSession Bench;
    std::vector<vcl::TPanel*> Panels;
    fd::TFormDesigner* Designer = nullptr;
    fd::TFDUndoHistory* History = nullptr;
};

} // namespace fdbench
