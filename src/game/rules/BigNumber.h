#pragma once

#include <gmp.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace verdantia {

/// An unsigned integer of any size: cash (in hundredths), prices, production and wildlife tokens.
///
/// Subtraction stops at zero and division drops the remainder. Assignment and the compound operators reuse the number's
/// storage, so code that runs every frame keeps its temporaries as members and allocates nothing.
class BigNumber {
public:
    /// The longest decimal text that `Parse` accepts.
    static constexpr size_t kMaxDigits = 2047;

    BigNumber() { mpz_init(value); }
    explicit BigNumber(uint64_t number) { mpz_init_set_ui(value, number); }
    /// For the game's own tables: decimal digits, or an exact "2.4e7". Throws std::invalid_argument on anything else.
    explicit BigNumber(std::string_view literal);
    BigNumber(const BigNumber& other) { mpz_init_set(value, other.value); }
    BigNumber(BigNumber&& other) noexcept : BigNumber() { mpz_swap(value, other.value); }
    ~BigNumber() { mpz_clear(value); }

    /// For text from outside: nothing unless it is decimal digits only.
    static std::optional<BigNumber> Parse(std::string_view text);
    static BigNumber PowerOfTen(unsigned exponent);

    BigNumber& operator=(const BigNumber& other);
    BigNumber& operator=(BigNumber&& other) noexcept;
    BigNumber& operator=(uint64_t number);

    BigNumber& operator+=(const BigNumber& other);
    BigNumber& operator+=(uint64_t number);
    BigNumber& operator-=(const BigNumber& other);
    BigNumber& operator-=(uint64_t number);
    BigNumber& operator*=(const BigNumber& other);
    BigNumber& operator*=(uint64_t number);
    /// The divisor must not be zero.
    BigNumber& operator/=(const BigNumber& divisor);
    BigNumber& operator/=(uint64_t divisor);

    /// Adds `amount` x `times` without a temporary.
    void AddProduct(const BigNumber& amount, uint64_t times);

    /// Becomes `minuend` less this number, without a temporary.
    void SubtractFrom(const BigNumber& minuend);

    bool IsZero() const { return mpz_sgn(value) == 0; }
    /// The square root, rounded down.
    BigNumber Sqrt() const;

    std::string ToString() const;
    /// Stops at the largest 64-bit value.
    uint64_t ToUint64() const;

    bool operator==(const BigNumber& other) const { return mpz_cmp(value, other.value) == 0; }
    bool operator==(uint64_t number) const { return mpz_cmp_ui(value, number) == 0; }
    std::strong_ordering operator<=>(const BigNumber& other) const { return mpz_cmp(value, other.value) <=> 0; }
    std::strong_ordering operator<=>(uint64_t number) const { return mpz_cmp_ui(value, number) <=> 0; }

    friend BigNumber operator+(BigNumber left, const auto& right) { return std::move(left += right); }
    friend BigNumber operator-(BigNumber left, const auto& right) { return std::move(left -= right); }
    friend BigNumber operator*(BigNumber left, const auto& right) { return std::move(left *= right); }
    friend BigNumber operator/(BigNumber left, const auto& right) { return std::move(left /= right); }

private:
    mpz_t value;
};

} // namespace verdantia
