#pragma once

#include <QString>

#include <string_view>

// Where the program's own texts (Windows-1252) meet the system's (the C library's locale): the
// texts of errors as a window shows them.
struct ErrorText {
    // The exception being handled; to be called inside a catch block. A file error's reason
    // comes from the system, its file name and every other error's text from the program.
    static QString ofCurrentException();
    // A text from the system or the command line, in the encoding of the C library's locale.
    static QString fromLocale(std::string_view bytes);
};
