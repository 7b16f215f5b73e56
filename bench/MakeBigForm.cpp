// make_big_form N OUT.txt: writes the text form of a synthetic form of N
// components, for timing fdconv on files.

#include "BigForm.h"

#include <cstdio>
#include <cstdlib>

int main(int Argc, char** Argv) {
    if (Argc != 3 || std::atoi(Argv[1]) <= 0) {
        std::fprintf(stderr, "usage: make_big_form COMPONENTS OUT.txt\n");
        return 2;
    }
    const std::string Text = fdbench::MakeBigFormText(std::atoi(Argv[1]));
    std::FILE* Out = std::fopen(Argv[2], "wb");
    if (!Out || std::fwrite(Text.data(), 1, Text.size(), Out) != Text.size() ||
        std::fclose(Out) != 0) {
        std::fprintf(stderr, "make_big_form: cannot write %s\n", Argv[2]);
        return 1;
    }
    return 0;
}
