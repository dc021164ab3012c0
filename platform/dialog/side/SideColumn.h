#pragma once

// A column of a side list: its header and how its cells stand.
struct SideColumn {
    enum class Align { Left, Centre, Right };

    const char* title;
    Align align;
    int chars; // the widest text it holds, in digits of the font
};
