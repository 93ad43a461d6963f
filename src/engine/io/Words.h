#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>

namespace verdantia {

/// Reads the baker's index files: one record a line, its words apart by spaces. What is not there reads as empty or 0.
class Words {
public:
    explicit Words(std::string_view text) : rest_(text) {}

    bool nextLine() {
        if (rest_.empty()) return false;
        line_ = cut(rest_, '\n');
        return true;
    }

    std::string_view word() { return cut(line_, ' '); }
    int integer() { return parse<int>(); }
    float number() { return parse<float>(); }

private:
    static std::string_view cut(std::string_view& text, char separator) {
        const std::string_view head = text.substr(0, text.find(separator));
        text.remove_prefix(std::min(head.size() + 1, text.size()));
        return head;
    }

    template <class Number>
    Number parse() {
        const std::string_view text = word();
        Number value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    std::string_view rest_;
    std::string_view line_;
};

} // namespace verdantia
