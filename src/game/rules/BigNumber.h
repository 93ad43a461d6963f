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
/// Subtraction stops at zero and division drops the remainder. A number stops at `Largest()` wherever it grows, so that
/// every number the game holds is saved and read back as itself. Assignment and the compound operators reuse the
/// number's storage, so code that runs every frame keeps its temporaries as members and allocates nothing.
class BigNumber {
public:
    /// The most decimal digits that a number has.
    static constexpr size_t kMaxDigits = 2047;

    BigNumber() { mpz_init(value); }
    explicit BigNumber(uint64_t number) { mpz_init_set_ui(value, number); }
    /// For the game's own tables: decimal digits, or an exact "2.4e7". Throws std::invalid_argument on anything else.
    explicit BigNumber(std::string_view literal);
    BigNumber(const BigNumber& other) { mpz_init_set(value, other.value); }
    BigNumber(BigNumber&& other) noexcept : BigNumber() { mpz_swap(value, other.value); }
    ~BigNumber() { mpz_clear(value); }

    /// For text from outside: nothing unless it is decimal digits only. A longer number reads as `Largest()`.
    static std::optional<BigNumber> Parse(std::string_view text);
    static BigNumber PowerOfTen(unsigned exponent);
    /// `kMaxDigits` nines.
    static const BigNumber& Largest();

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
    /// The bits of `Largest()`, and the limbs that hold them: a number of fewer limbs is smaller.
    static constexpr size_t kLargestBits = static_cast<size_t>(kMaxDigits * 3.321928094887362) + 1;
    static constexpr size_t kLargestLimbs = (kLargestBits + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

    /// Called after every operation that may grow the number. Costs one look at its size unless it is near the limit.
    void StopAtLargest() {
        if (mpz_size(value) >= kLargestLimbs) StopAtLargestSlow();
    }
    void StopAtLargestSlow();

    mpz_t value;
};

} // namespace verdantia
