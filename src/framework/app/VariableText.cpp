#include "framework/app/VariableText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace verdantia {
namespace {

bool EndsFile(int byte) {
    return byte == EOF || byte == 0xFF;
}

int TrailingNumber(std::string_view name, std::size_t digits) {
    return std::atoi(std::string(name.substr(name.size() - std::min(digits, name.size()))).c_str());
}

} // namespace

bool VariableText::LoadStringLine(std::FILE* file, std::string& line) {
    int byte = std::fgetc(file);
    if (EndsFile(byte)) return false;
    line.clear();
    for (; !EndsFile(byte) && byte != '\n' && byte != '\r' && byte != 0; byte = std::fgetc(file))
        line += static_cast<char>(byte);
    return true;
}

void VariableText::ExtractVarAndVal(const std::string& line, std::string& name, std::string& value) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    name = line.substr(0, equals);
    value = line.substr(equals + 1);
}

int VariableText::ExtractVarIndex(std::string_view name) {
    return TrailingNumber(name, 1);
}

int VariableText::ExtractVarIndex2Digit(std::string_view name) {
    return TrailingNumber(name, 2);
}

int VariableText::ExtractVarIndex3Digit(std::string_view name) {
    return TrailingNumber(name, 3);
}

std::string VariableText::MakeVarAppendIndex(std::string_view name, int index) {
    return fmt::format("{}{}", name, index);
}

std::string VariableText::MakeVarAppendIndex2Digit(std::string_view name, int index) {
    return fmt::format("{}{:02}", name, index);
}

std::string VariableText::MakeVarAppendIndex3Digit(std::string_view name, int index) {
    return fmt::format("{}{:03}", name, index);
}

} // namespace verdantia
