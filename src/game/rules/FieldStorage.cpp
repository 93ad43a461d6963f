/*
 * Saves, loads and resets fields by sending one of three visitors over the same field list, so a
 * key and its rule are written down once for all three. Saver copies values out as they are and
 * ignores the rules. Loader trusts nothing it reads: it brings numbers into their range and
 * reports each key whose value it had to replace. Resetter needs no store and takes its values
 * from the rules.
 */
#include "game/rules/FieldStorage.h"

#include <algorithm>
#include <cmath>

namespace verdantia {

namespace {

using Key = const std::string&;
using Decoder = std::function<bool(const std::string&)>;

class Saver final : public FieldVisitor {
public:
    explicit Saver(FieldStore& store) : store(store) {}

    void operator()(Key key, bool& field, FieldRule<bool>) override { store.Write(key, field); }
    void operator()(Key key, int& field, NumberRule<int>) override { store.Write(key, field); }
    void operator()(Key key, float& field, NumberRule<float>) override { store.Write(key, field); }
    void operator()(Key key, double& field, NumberRule<double>) override { store.Write(key, field); }
    void operator()(Key key, std::string& field, const FieldRule<std::string>&) override { store.Write(key, field); }
    void operator()(Key key, BigNumber& field) override { store.Write(key, field.ToString()); }
    // Narrowed to float because Loader reads timers through the float overload, and the store
    // keeps a separate one for double.
    void Timer(Key key, double& seconds, float) override { store.Write(key, static_cast<float>(seconds)); }
    void Encoded(Key key, const std::string& text, const std::string&, const Decoder&) override {
        store.Write(key, text);
    }

private:
    FieldStore& store;
};

class Loader final : public FieldVisitor {
public:
    explicit Loader(FieldStore& store) : store(store) {}

    void operator()(Key key, bool& field, FieldRule<bool> rule) override { field = store.Read(key, rule.absent); }
    void operator()(Key key, int& field, NumberRule<int> rule) override { field = ReadNumber(key, rule); }
    void operator()(Key key, float& field, NumberRule<float> rule) override { field = ReadNumber(key, rule); }
    void operator()(Key key, double& field, NumberRule<double> rule) override { field = ReadNumber(key, rule); }

    void operator()(Key key, std::string& field, const FieldRule<std::string>& rule) override {
        field = store.Read(key, rule.absent);
    }

    void operator()(Key key, BigNumber& field) override {
        // The explicit std::string matters: a bare "0" would convert to bool first and pick that
        // overload of Read. An absent key thus parses as zero and is not reported.
        const std::string text = store.Read(key, std::string("0"));
        const auto number = BigNumber::Parse(text);
        // A longer number reads as the largest, which the game itself could have reached.
        if (!number || (text.size() > BigNumber::kMaxDigits && *number == BigNumber::Largest()))
            store.ReportDamaged(key);
        field = number.value_or(BigNumber());
    }

    // The rule's absent value is left at 0, so a missing timer starts from zero. A stored time
    // above `maxSeconds` is cut to it and reported.
    void Timer(Key key, double& seconds, float maxSeconds) override {
        seconds = ReadNumber<float>(key, {.range = {0, maxSeconds}});
    }

    void Encoded(Key key, const std::string&, const std::string& absent, const Decoder& decode) override {
        if (!decode(store.Read(key, absent))) store.ReportDamaged(key);
    }

private:
    // Infinity and NaN become the absent value, not the nearest bound, since clamping cannot put
    // NaN in range. With a range of 0 to 5, a stored 9 becomes 5 and is reported. NaN differs from
    // everything, so the comparison reports it too. The absent value is clamped like a stored one,
    // so one outside the range is also reported.
    template <typename T>
    T ReadNumber(Key key, NumberRule<T> rule) {
        const T stored = store.Read(key, rule.absent);
        const T valid = std::isfinite(stored) ? std::clamp(stored, rule.range.min, rule.range.max) : rule.absent;
        if (valid != stored) store.ReportDamaged(key);
        return valid;
    }

    FieldStore& store;
};

class Resetter final : public FieldVisitor {
public:
    void operator()(Key, bool& field, FieldRule<bool> rule) override { Reset(field, rule); }
    void operator()(Key, int& field, NumberRule<int> rule) override { Reset(field, rule); }
    void operator()(Key, float& field, NumberRule<float> rule) override { Reset(field, rule); }
    void operator()(Key, double& field, NumberRule<double> rule) override { Reset(field, rule); }
    void operator()(Key, std::string& field, const FieldRule<std::string>& rule) override { Reset(field, rule); }
    void operator()(Key, BigNumber& field) override { field = 0; }
    void Timer(Key, double& seconds, float) override { seconds = 0; }
    // Decoding the absent text is what sets the new game's value. The result is dropped, as there
    // is no stored key to report.
    void Encoded(Key, const std::string&, const std::string& absent, const Decoder& decode) override { decode(absent); }

private:
    // A kept field is not written at all. Big numbers, timers and encoded values carry no such
    // flag and are reset each time.
    static void Reset(auto& field, const auto& rule) {
        if (!rule.kept) field = rule.absent;
    }
};

} // namespace

void SaveFields(FieldStore& store, const FieldList& fields) {
    Saver saver(store);
    fields(saver);
}

void LoadFields(FieldStore& store, const FieldList& fields) {
    Loader loader(store);
    fields(loader);
}

void ResetFields(const FieldList& fields) {
    Resetter resetter;
    fields(resetter);
}

} // namespace verdantia
