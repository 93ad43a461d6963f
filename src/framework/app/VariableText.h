/// Reading "name=value" files, and variable names that end in an index.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace verdantia {

class VariableText {
public:
    /// Reads up to a line feed, carriage return, 0x00 or 0xFF. False at the end of the file.
    static bool LoadStringLine(std::FILE* file, std::string& line);
    /// Splits at the first "="; without one, `name` and `value` stay as they are.
    static void ExtractVarAndVal(const std::string& line, std::string& name, std::string& value);

    /// The number written by the last one, two or three characters; 0 when they do not start with one.
    static int ExtractVarIndex(std::string_view name);
    static int ExtractVarIndex2Digit(std::string_view name);
    static int ExtractVarIndex3Digit(std::string_view name);

    static std::string MakeVarAppendIndex(std::string_view name, int index);
    static std::string MakeVarAppendIndex2Digit(std::string_view name, int index);
    static std::string MakeVarAppendIndex3Digit(std::string_view name, int index);
};

} // namespace verdantia
