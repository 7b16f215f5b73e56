/*
 * Builds the text of a synthetic form of a requested size, appending line by line to one string.
 * MakeBigFormText makes a writer for a single call; Write emits the root, then blocks until the
 * component count is reached, and each block nests its leaves in two panels. One shared count,
 * checked before each component is added, lets the last block stop early, so the total is exact.
 */
#include "BigForm.h"

namespace fdbench {

namespace {

class TBigFormWriter {
public:
    explicit TBigFormWriter(int Components) : FWanted(Components) {}

    std::string Write() {
        Line("object BigForm: TMainForm");
        Line("  Left = 0");
        Line("  Top = 0");
        Line("  Width = 1024");
        Line("  Height = 768");
        Line("  Caption = 'Big form'");
        Line("  OnCreate = FormCreate");
        // The root is not counted. A full block makes 10 components, so 12 wanted gives block 0
        // whole and block 1 with just its two panels; zero or less gives a bare root.
        for (int Block = 0; FMade < FWanted; ++Block)
            WriteBlock(Block);
        FText += "end\n";
        // Moves the text out while the counters keep their values, so a writer serves for one
        // call.
        return std::move(FText);
    }

private:
    void Line(const std::string& Text) {
        FText += Text;
        FText += '\n';
    }
    static std::string N(int Value) { return std::to_string(Value); }

    void WriteBlock(int Block) {
        ++FMade;
        Line("  object Panel" + N(++FPanels) + ": TPanel");
        // Fifty blocks to a row, 20 apart: block 51 lands at Left 20, Top 20.
        Line("    Left = " + N(Block % 50 * 20));
        Line("    Top = " + N(Block / 50 * 20));
        Line("    Width = 200");
        Line("    Height = 150");
        Line("    TabOrder = " + N(Block));
        Line("    Caption = ''");
        if (FMade < FWanted) {
            ++FMade;
            Line("    object Panel" + N(++FPanels) + ": TPanel");
            Line("      Left = 4");
            Line("      Top = 4");
            Line("      Width = 190");
            Line("      Height = 140");
            Line("      TabOrder = 0");
            Line("      BevelOuter = bvLowered");
            for (int K = 0; K < 8 && FMade < FWanted; ++K)
                WriteLeaf(K);
            Line("    end");
        }
        Line("  end");
    }

    void WriteLeaf(int K) {
        ++FMade;
        const std::string Indent = "      ";
        const int Kind = K % 3;
        const char* Class = Kind == 0 ? "TButton" : Kind == 1 ? "TLabel" : "TEdit";
        // Only the chosen kind's counter advances, so names stay unique: K 0, 3 and 6 are buttons,
        // 1, 4 and 7 labels, 2 and 5 edits.
        const int Number = Kind == 0 ? ++FButtons : Kind == 1 ? ++FLabels : ++FEdits;
        // Class + 1 skips the leading T, giving names such as Button1.
        Line(Indent + "object " + (Class + 1) + N(Number) + ": " + Class);
        Line(Indent + "  Left = " + N(8 + K * 10));
        Line(Indent + "  Top = " + N(8 + K * 16));
        Line(Indent + "  Width = 75");
        Line(Indent + "  Height = 21");
        if (Kind == 0) {
            Line(Indent + "  Caption = 'Button " + N(Number) + "'");
            Line(Indent + "  TabOrder = " + N(K));
            Line(Indent + "  OnClick = Button1Click");
        } else if (Kind == 1) {
            Line(Indent + "  Caption = 'Label number " + N(Number) + "'");
        } else {
            Line(Indent + "  Text = 'edit text " + N(Number) + "'");
            Line(Indent + "  TabOrder = " + N(K));
        }
        Line(Indent + "end");
    }

    int FWanted;
    int FMade = 0;
    int FPanels = 0, FButtons = 0, FLabels = 0, FEdits = 0;
    std::string FText;
};

} // namespace

std::string MakeBigFormText(int Components) {
    return TBigFormWriter(Components).Write();
}

} // namespace fdbench
