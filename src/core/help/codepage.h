// Single-byte code pages of RTF files (\ansicpg, \fcharset): the upper half of each page as
// Unicode, and UTF-8 output.
#pragma once

#include <string>

namespace tessimo {

constexpr int DefaultCodePage = 1252;
constexpr int SymbolCodePage = 42;   // Windows' number for the Symbol and Wingdings fonts

// The character of a byte in a code page. Bytes below 0x80 are ASCII in every page; a page
// this program does not know reads as Windows-1252.
char32_t codePageCharacter(int codePage, unsigned char byte);

// Appends a character as UTF-8; surrogates and values beyond Unicode become U+FFFD.
void appendUtf8(std::string& out, char32_t character);

}  // namespace tessimo
