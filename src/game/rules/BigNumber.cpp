/*
 * Does whole-number arithmetic on GMP integers, held between zero and a largest value of
 * kMaxDigits nines. Sums and products are cut back to that limit and differences stop at zero, so
 * callers need no overflow checks. Division and roots round down and cannot pass the limit. Text
 * comes in through Parse, which reports bad input as empty, or through the literal constructor,
 * which throws.
 */
#include "game/rules/BigNumber.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace verdantia {

static_assert(sizeof(unsigned long) == sizeof(uint64_t), "small operands are passed to GMP as unsigned long");

namespace {

/// "2.4e7" becomes "24000000". A text that is no whole number comes back with something other than digits in it.
std::string ExpandExponent(std::string_view literal) {
    const size_t mark = literal.find('e');
    std::string digits(literal.substr(0, mark));
    if (mark == std::string_view::npos) return digits;

    size_t zeros = 0;
    const char* end = literal.data() + literal.size();
    // Anything after the exponent's digits, as in "2e7x", returns the literal with its 'e', which
    // Parse refuses.
    if (std::from_chars(literal.data() + mark + 1, end, zeros).ptr != end) return std::string(literal);
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        const size_t decimals = digits.size() - point - 1;
        // "2.45e1" would be 24.5, so the text keeps its point and is refused. "2.45e3" has one
        // zero left after its two decimals and becomes "2450".
        if (decimals > zeros) return digits;
        zeros -= decimals;
        digits.erase(point, 1);
    }
    return digits.append(zeros, '0');
}

BigNumber ParseLiteral(std::string_view literal) {
    auto number = BigNumber::Parse(ExpandExponent(literal));
    if (!number) throw std::invalid_argument("not a whole number: " + std::string(literal));
    return std::move(*number);
}

} // namespace

BigNumber::BigNumber(std::string_view literal) : BigNumber(ParseLiteral(literal)) {}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Leading zeros must not count towards the limit on digits. The last digit is kept, so "007"
    // gives "7" and "000" gives "0".
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (digits.size() > kMaxDigits) return Largest();
    BigNumber number;
    mpz_set_str(number.value, std::string(digits).c_str(), 10);
    return number;
}

BigNumber BigNumber::PowerOfTen(unsigned exponent) {
    // Ten to the power kMaxDigits has one digit more than is allowed.
    if (exponent >= kMaxDigits) return Largest();
    BigNumber number;
    mpz_ui_pow_ui(number.value, 10, exponent);
    return number;
}

const BigNumber& BigNumber::Largest() {
    // Built once, straight from GMP, as PowerOfTen would call back here for this exponent.
    static const BigNumber largest = [] {
        BigNumber number;
        mpz_ui_pow_ui(number.value, 10, kMaxDigits);
        mpz_sub_ui(number.value, number.value, 1);
        return number;
    }();
    return largest;
}

void BigNumber::StopAtLargestSlow() {
    if (mpz_cmp(value, Largest().value) > 0) mpz_set(value, Largest().value);
}

BigNumber& BigNumber::operator=(const BigNumber& other) {
    mpz_set(value, other.value);
    return *this;
}

// Swapping needs no copy and leaves the other number valid, holding this one's old value.
BigNumber& BigNumber::operator=(BigNumber&& other) noexcept {
    mpz_swap(value, other.value);
    return *this;
}

BigNumber& BigNumber::operator=(uint64_t number) {
    mpz_set_ui(value, number);
    return *this;
}

BigNumber& BigNumber::operator+=(const BigNumber& other) {
    mpz_add(value, value, other.value);
    StopAtLargest();
    return *this;
}

BigNumber& BigNumber::operator+=(uint64_t number) {
    mpz_add_ui(value, value, number);
    StopAtLargest();
    return *this;
}

// Compares first, because GMP would go below zero: 5 minus 8 gives 0.
BigNumber& BigNumber::operator-=(const BigNumber& other) {
    if (*this <= other) return *this = 0;
    mpz_sub(value, value, other.value);
    return *this;
}

BigNumber& BigNumber::operator-=(uint64_t number) {
    if (*this <= number) return *this = 0;
    mpz_sub_ui(value, value, number);
    return *this;
}

BigNumber& BigNumber::operator*=(const BigNumber& other) {
    mpz_mul(value, value, other.value);
    StopAtLargest();
    return *this;
}

BigNumber& BigNumber::operator*=(uint64_t number) {
    mpz_mul_ui(value, value, number);
    StopAtLargest();
    return *this;
}

// Drops the remainder, so 7 / 2 gives 3. The divisor must not be zero, which GMP does not accept.
BigNumber& BigNumber::operator/=(const BigNumber& divisor) {
    mpz_tdiv_q(value, value, divisor.value);
    return *this;
}

BigNumber& BigNumber::operator/=(uint64_t divisor) {
    mpz_tdiv_q_ui(value, value, divisor);
    return *this;
}

// Adds amount times `times` without a temporary number, and applies the limit to the finished sum.
void BigNumber::AddProduct(const BigNumber& amount, uint64_t times) {
    mpz_addmul_ui(value, amount.value, times);
    StopAtLargest();
}

// Turns the subtraction round: this number becomes the minuend less its old value, or 0 if that is
// negative.
void BigNumber::SubtractFrom(const BigNumber& minuend) {
    mpz_sub(value, minuend.value, value);
    if (mpz_sgn(value) < 0) *this = 0;
}

// Rounds down, so the root of 10 is 3.
BigNumber BigNumber::Sqrt() const {
    BigNumber root;
    mpz_sqrt(root.value, value);
    return root;
}

std::string BigNumber::ToString() const {
    // GMP's digit count may be one too high, and it writes a terminator.
    std::string text(mpz_sizeinbase(value, 10) + 1, '\0');
    mpz_get_str(text.data(), 10, value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// A number too big for 64 bits gives the highest value that fits. The assertion at the top makes
// the test for unsigned long right for uint64_t.
uint64_t BigNumber::ToUint64() const {
    return mpz_fits_ulong_p(value) ? mpz_get_ui(value) : std::numeric_limits<uint64_t>::max();
}

} // namespace verdantia
