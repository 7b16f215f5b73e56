#pragma once
// The benchmark forms of the class library benchmarks: a headless session with
// Application and Screen, and a shown 1280 x 1024 form filled with a mix of the
// standard controls, nested as a designer's forms are (panels holding
// controls).

#include <string>

#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace fdbench {

// A session for one benchmark run: set up on construction, torn down (every
// form freed, the window system reset) on destruction.
class TVclBenchSession {
public:
    TVclBenchSession() { FSession.SetUp({1280, 1024}); }
    void Pump() { FSession.Pump(); }
    vcl::TVclTestSession& Session() { return FSession; }

private:
    vcl::TVclTestSession FSession;
};

// A shown form whose client area is ClientWidth x ClientHeight at the screen's
// top left.
inline vcl::TForm* MakeShownForm(int ClientWidth = 1280, int ClientHeight = 1024) {
    auto* Form = new vcl::TForm(vcl::Application);
    Form->SetBounds(0, 0, ClientWidth, ClientHeight);
    Form->SetClientWidth(ClientWidth);
    Form->SetClientHeight(ClientHeight);
    Form->Show();
    return Form;
}

template <class T>
T* PutControl(vcl::TForm* Owner, vcl::TWinControl* Parent, int Left, int Top, int Width,
              int Height) {
    auto* Control = new T(Owner);
    Control->SetBounds(Left, Top, Width, Height);
    Control->SetParent(Parent);
    return Control;
}

// One of the nine kinds of control put into each panel, by position.
inline void PutMixedControl(vcl::TForm* Owner, vcl::TPanel* Panel, int Index, int Left, int Top,
                            int Width, int Height) {
    using namespace vcl;
    const std::string Caption = "Item " + std::to_string(Index);
    switch (Index % 9) {
    case 0:
        PutControl<TButton>(Owner, Panel, Left, Top, Width, Height)->SetCaption(Caption);
        break;
    case 1:
        PutControl<TLabel>(Owner, Panel, Left, Top, Width, Height)->SetCaption(Caption);
        break;
    case 2:
        PutControl<TEdit>(Owner, Panel, Left, Top, Width, Height)->SetText(Caption);
        break;
    case 3:
        PutControl<TCheckBox>(Owner, Panel, Left, Top, Width, Height)->SetCaption(Caption);
        break;
    case 4: {
        auto* List = PutControl<TListBox>(Owner, Panel, Left, Top, Width, Height);
        for (int I = 0; I < 3; ++I)
            List->Items()->Add("Line " + std::to_string(I));
        break;
    }
    case 5:
        PutControl<TRadioButton>(Owner, Panel, Left, Top, Width, Height)->SetCaption(Caption);
        break;
    case 6:
        PutControl<TMemo>(Owner, Panel, Left, Top, Width, Height)->Lines()->Add(Caption);
        break;
    case 7:
        PutControl<TSpeedButton>(Owner, Panel, Left, Top, Width, Height)->SetCaption(Caption);
        break;
    default:
        PutControl<TShape>(Owner, Panel, Left, Top, Width, Height);
        break;
    }
}

// The 1,000-control form: a 10 x 10 grid of panels (128 x 102 pixels each),
// each holding a 3 x 3 grid of mixed controls; 100 panels + 900 controls.
inline vcl::TForm* MakeThousandControlForm() {
    using namespace vcl;
    TForm* Form = MakeShownForm();
    constexpr int PanelWidth = 128, PanelHeight = 102;
    int Index = 0;
    for (int Row = 0; Row < 10; ++Row)
        for (int Col = 0; Col < 10; ++Col) {
            auto* Panel = PutControl<TPanel>(Form, Form, Col * PanelWidth, Row * PanelHeight,
                                             PanelWidth - 2, PanelHeight - 2);
            Panel->SetCaption("");
            for (int Cell = 0; Cell < 9; ++Cell)
                PutMixedControl(Form, Panel, Index++, 2 + (Cell % 3) * 41, 2 + (Cell / 3) * 32, 39,
                                30);
        }
    return Form;
}

} // namespace fdbench
