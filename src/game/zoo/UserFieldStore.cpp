/*
 * Lets lists of fields be saved to and loaded from the game manager's user store. Each call builds
 * a short-lived adapter that fixes the choice between local and cloud, then hands it to the
 * overload that works on any FieldStore. That overload reaches the user store through the
 * adapter's typed reads and writes.
 */
#include "game/zoo/UserFieldStore.h"

#include "engine/base/Log.h"
#include "framework/app/GameManagerBase.h"

namespace verdantia {

namespace {

class UserFieldStore final : public FieldStore {
public:
    using Key = const std::string&;

    explicit UserFieldStore(bool cloud) : cloud(cloud) {}

    // The value's type picks the overload. A string literal would land here and not in the string
    // version, as a pointer converts to bool first, so pass a std::string.
    void Write(Key key, bool value) override { store.UserStoreSetBoolForKey(key, value, cloud); }
    void Write(Key key, int value) override { store.UserStoreSetIntegerForKey(key, value, cloud); }
    void Write(Key key, float value) override { store.UserStoreSetFloatForKey(key, value, cloud); }
    void Write(Key key, double value) override { store.UserStoreSetDoubleForKey(key, value, cloud); }
    void Write(Key key, const std::string& value) override { store.UserStoreSetStringForKey(key, value, cloud); }

    bool Read(Key key, bool absent) override { return store.UserStoreGetBoolForKey(key, absent, cloud); }
    int Read(Key key, int absent) override { return store.UserStoreGetIntegerForKey(key, absent, cloud); }
    float Read(Key key, float absent) override { return store.UserStoreGetFloatForKey(key, absent, cloud); }
    double Read(Key key, double absent) override { return store.UserStoreGetDoubleForKey(key, absent, cloud); }
    std::string Read(Key key, const std::string& absent) override {
        return store.UserStoreGetStringForKey(key, absent, cloud);
    }

    // Only logs; nothing is written to the store here.
    void ReportDamaged(Key key) override { logLine("The saved value of {} is not valid and was replaced", key); }

private:
    UserStore& store = GameManagerBase::Instance();
    bool cloud;
};

} // namespace

void SaveFields(bool cloud, const FieldList& fields) {
    UserFieldStore store(cloud);
    // The adapter does not convert to bool, so this calls the FieldStore overload and not itself.
    SaveFields(store, fields);
}

void LoadFields(bool cloud, const FieldList& fields) {
    UserFieldStore store(cloud);
    LoadFields(store, fields);
}

} // namespace verdantia
