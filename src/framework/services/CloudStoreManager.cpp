/*
 * Stores and reads typed values by key in the platform's cloud save. On the Amazon store the calls
 * go through the bridge; on the default store a write saves the value's bytes as one saved game,
 * while a read looks only in loadedData. That copy has to be fetched first: FetchStoredData asks
 * for the names, and the callbacks then load one game after another until namesToLoad is empty.
 * Failed writes collect in one flag, which Flush reports and resets.
 */
#include "framework/services/CloudStoreManager.h"

#include "engine/Engine.h"
#include "framework/app/GameManagerBase.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace verdantia {

namespace gamecircle = platform::gamecircle;
using platform::bridge;

namespace {

static_assert(std::endian::native == std::endian::little, "Saved games hold their values' bytes little-endian");

bool OnAmazonStore() {
    return GameManagerBase::Instance().GetAndroidPlatform() == AndroidPlatform::Amazon;
}

bool OnDefaultStore() {
    return GameManagerBase::Instance().GetAndroidPlatform() == AndroidPlatform::Default;
}

platform::GamesService& SavedGames() {
    return *platform::Platform::get().gamesService;
}

// A string is stored as its own characters, any other value as its raw memory, so the int 258
// becomes the bytes 02 01 00 00. No type is recorded: a key must be read with the type it was
// written with.
template <class Value>
std::string Encode(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>)
        return value;
    else
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// `value` comes in as the fallback and goes out unchanged when the block is too short: three bytes
// read as an int give the fallback. For a string, an empty block is a valid value and replaces the
// fallback.
template <class Value>
Value Decode(const std::string& block, Value value) {
    if constexpr (std::is_same_v<Value, std::string>)
        value = block;
    else if constexpr (std::is_same_v<Value, bool>)
        value = block.empty() ? value : block.front() != 0;
    else if (block.size() >= sizeof value)
        std::memcpy(&value, block.data(), sizeof value);
    return value;
}

} // namespace

bool CloudStoreManager::IsAvailable() const {
    return OnAmazonStore() && bridge().call(gamecircle::kIsInitialized);
}

bool CloudStoreManager::IsSignedIn() const {
    if (OnAmazonStore()) return bridge().call(gamecircle::kIsSignedIn);
    return OnDefaultStore() && SavedGames().isSignedIn();
}

void CloudStoreManager::SignIn() {
    if (OnAmazonStore()) bridge().call(gamecircle::kSignIn);
    if (OnDefaultStore()) SavedGames().signIn(true);
}

bool CloudStoreManager::Flush() {
    // Reset ahead of the returns below, so that a failed write counts against one flush and not
    // the next.
    const bool allWritten = !std::exchange(writeFailed, false);
    if (OnDefaultStore()) {
        // Set has already written the saved games, so only the local copy is dropped. Reads give
        // their fallbacks until a new fetch fills it.
        fetchState = FetchState::NotFetched;
        loadedData.clear();
        return allWritten;
    }
    if (!OnAmazonStore() || !bridge().find(gamecircle::kCloudSyncData)) return false;
    bridge().call(gamecircle::kCloudSyncData);
    return allWritten && !bridge().call(gamecircle::kCloudSyncFailed);
}

// On the Amazon store without this bridge method, and on stores with no cloud, the second branch
// is taken and !OnDefaultStore() records the failure. loadedData is not updated here, so on the
// default store a read after a write still sees the last fetched value.
template <class Method, class Value>
void CloudStoreManager::Set(const Method& method, const std::string& key, const Value& value) {
    if (const auto* set = bridge().find(method); set && OnAmazonStore())
        (*set)(key, value);
    else if (!OnDefaultStore() || !SavedGames().saveGame(key, Encode(value)))
        writeFailed = true;
}

template <class Method, class Value>
Value CloudStoreManager::Get(const Method& method, const std::string& key, const Value& fallback) const {
    if (const auto* get = bridge().find(method); get && OnAmazonStore()) return (*get)(key, fallback);
    const auto found = loadedData.find(key);
    return OnDefaultStore() && found != loadedData.end() ? Decode(found->second, fallback) : fallback;
}

void CloudStoreManager::SetBoolForKey(const std::string& key, bool value) {
    Set(gamecircle::kCloudSetBoolForKey, key, value);
}

void CloudStoreManager::SetIntegerForKey(const std::string& key, int value) {
    Set(gamecircle::kCloudSetIntegerForKey, key, value);
}

void CloudStoreManager::SetFloatForKey(const std::string& key, float value) {
    Set(gamecircle::kCloudSetFloatForKey, key, value);
}

void CloudStoreManager::SetDoubleForKey(const std::string& key, double value) {
    Set(gamecircle::kCloudSetDoubleForKey, key, value);
}

void CloudStoreManager::SetStringForKey(const std::string& key, const std::string& value) {
    Set(gamecircle::kCloudSetStringForKey, key, value);
}

bool CloudStoreManager::GetBoolForKey(const std::string& key, bool fallback) const {
    return Get(gamecircle::kCloudGetBoolForKey, key, fallback);
}

int CloudStoreManager::GetIntegerForKey(const std::string& key, int fallback) const {
    return Get(gamecircle::kCloudGetIntegerForKey, key, fallback);
}

float CloudStoreManager::GetFloatForKey(const std::string& key, float fallback) const {
    return Get(gamecircle::kCloudGetFloatForKey, key, fallback);
}

double CloudStoreManager::GetDoubleForKey(const std::string& key, double fallback) const {
    return Get(gamecircle::kCloudGetDoubleForKey, key, fallback);
}

std::string CloudStoreManager::GetStringForKey(const std::string& key, const std::string& fallback) const {
    return Get(gamecircle::kCloudGetStringForKey, key, fallback);
}

// Does nothing while a fetch is running, since a restart would clear the games loaded so far.
void CloudStoreManager::FetchStoredData() {
    if (!OnDefaultStore() || IsFetchingStoredData()) return;
    loadedData.clear();
    // Set before the request goes out: if the names arrived during that call, OnGPSLoadDataNames
    // would otherwise see no running fetch and merely keep them.
    fetchState = FetchState::Fetching;
    if (namesToLoad.empty())
        SavedGames().fetchSavedGameNames();
    else
        LoadNextOrFinish();
}

// True off the default store, where reads do not depend on the local copy.
bool CloudStoreManager::IsStoredDataFetched() const {
    return !OnDefaultStore() || fetchState == FetchState::Fetched;
}

bool CloudStoreManager::IsStoredDataFetchFailed() const {
    return OnDefaultStore() && fetchState == FetchState::Failed;
}

void CloudStoreManager::OnGPSConnected() {
    const bool unfetched = fetchState == FetchState::NotFetched || fetchState == FetchState::Failed;
    if (IsAvailable() && namesToLoad.empty() && unfetched) SavedGames().fetchSavedGameNames();
}

// An empty list means there is nothing to load and counts as Fetched at once. Names that arrive
// while no fetch is running are kept, and the next FetchStoredData starts loading from them
// without asking for the list.
void CloudStoreManager::OnGPSLoadDataNames(std::vector<std::string> names) {
    namesToLoad = std::move(names);
    if (namesToLoad.empty() || IsFetchingStoredData())
        LoadNextOrFinish();
    else
        fetchState = FetchState::NotFetched;
}

void CloudStoreManager::OnGPSLoadData(const std::string& name, std::string_view bytes) {
    loadedData[name] = bytes;
    // The name has to leave the list before the next step, which requests the front entry and
    // would otherwise load the same game again. With names a and b: a arrives and b is requested;
    // b arrives, the list is empty and the state becomes Fetched.
    if (const auto found = std::find(namesToLoad.begin(), namesToLoad.end(), name); found != namesToLoad.end())
        namesToLoad.erase(found);
    LoadNextOrFinish();
}

void CloudStoreManager::LoadNextOrFinish() {
    if (namesToLoad.empty())
        fetchState = FetchState::Fetched;
    else
        SavedGames().loadSavedGame(namesToLoad.front());
}

void CloudStoreManager::OnFetchStoredDataFailed() {
    fetchState = FetchState::Failed;
    loadedData.clear();
}

// With the list emptied, the next FetchStoredData asks for the names again.
void CloudStoreManager::OnFetchStoredNamesFailed() {
    fetchState = FetchState::Failed;
    namesToLoad.clear();
}

} // namespace verdantia
