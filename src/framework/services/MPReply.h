/// The rules that the score server's replies share.
#pragma once

#include "platform/FormText.h"

#include <functional>

namespace verdantia {

/// A reply that never came, is empty or holds "ERROR".
inline bool IsFailedReply(const std::string* body) {
    return !body || body->empty() || platform::contains(*body, "ERROR");
}

/// Leaves the field as it is when the text is no number that fits.
template <class Integer>
void ReadNumber(std::string_view text, Integer& field) {
    field = platform::parseLeadingNumber<Integer>(text).value_or(field);
}

template <class Result>
void Report(const std::function<void(Result)>& callback, Result result) {
    if (callback) callback(result);
}

} // namespace verdantia
