/// Typed values in the platform's cloud save: behind the bridge on the Amazon store, as one saved game per key on the
/// default store, and nowhere on the others.
#pragma once

#include "framework/app/EngineSingleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

class CloudStoreManager : public EngineSingleton<CloudStoreManager> {
public:
    bool IsAvailable() const;
    bool IsSignedIn() const;
    void SignIn();
    /// Ends a save. False when the values set since the last flush did not all reach the cloud.
    bool Flush();

    void SetBoolForKey(const std::string& key, bool value);
    void SetIntegerForKey(const std::string& key, int value);
    void SetFloatForKey(const std::string& key, float value);
    void SetDoubleForKey(const std::string& key, double value);
    void SetStringForKey(const std::string& key, const std::string& value);

    bool GetBoolForKey(const std::string& key, bool fallback = false) const;
    int GetIntegerForKey(const std::string& key, int fallback = 0) const;
    float GetFloatForKey(const std::string& key, float fallback = 0) const;
    double GetDoubleForKey(const std::string& key, double fallback = 0) const;
    std::string GetStringForKey(const std::string& key, const std::string& fallback = {}) const;

    // On the default store, reads come from a local copy that is fetched one saved game at a time.
    void FetchStoredData();
    bool IsStoredDataFetched() const;
    bool IsStoredDataFetchFailed() const;
    bool IsFetchingStoredData() const { return fetchState == FetchState::Fetching; }
    void ClearGPSDataMap() { loadedData.clear(); }

    void OnGPSConnected();
    void OnGPSLoadDataNames(std::vector<std::string> names);
    void OnGPSLoadData(const std::string& name, std::string_view bytes);
    void OnFetchStoredDataFailed();
    void OnFetchStoredNamesFailed();

private:
    enum class FetchState { NotFetched, Fetching, Fetched, Failed };

    template <class Method, class Value>
    void Set(const Method& method, const std::string& key, const Value& value);
    template <class Method, class Value>
    Value Get(const Method& method, const std::string& key, const Value& fallback) const;
    void LoadNextOrFinish();

    std::map<std::string, std::string> loadedData;
    std::vector<std::string> namesToLoad;
    FetchState fetchState = FetchState::NotFetched;
    bool writeFailed = false;
};

} // namespace verdantia
