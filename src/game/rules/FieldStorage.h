#pragma once

#include "game/rules/FieldVisitor.h"

/// The three walks over saved fields: into a store, out of it, and back to a new game.

namespace verdantia {

/// Typed values by key: the local store or the cloud's. A read of an absent key gives the value passed in.
class FieldStore {
public:
    virtual ~FieldStore() = default;

    virtual void Write(const std::string& key, bool value) = 0;
    virtual void Write(const std::string& key, int value) = 0;
    virtual void Write(const std::string& key, float value) = 0;
    virtual void Write(const std::string& key, double value) = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;

    virtual bool Read(const std::string& key, bool absent) = 0;
    virtual int Read(const std::string& key, int absent) = 0;
    virtual float Read(const std::string& key, float absent) = 0;
    virtual double Read(const std::string& key, double absent) = 0;
    virtual std::string Read(const std::string& key, const std::string& absent) = 0;

    /// The value under the key was not valid, and the load has used another.
    virtual void ReportDamaged(const std::string& key) = 0;
};

/// Something that shows its saved fields to the visitor it is given.
using FieldList = std::function<void(FieldVisitor&)>;

void SaveFields(FieldStore& store, const FieldList& fields);
/// Whatever the store holds, every field ends up with a valid value.
void LoadFields(FieldStore& store, const FieldList& fields);
/// Gives every field that is not kept the value of a new game.
void ResetFields(const FieldList& fields);

} // namespace verdantia
