/// An engine and a game manager on a chosen store, with a list into which fakes write what they were asked.
#pragma once

#include "framework/app/AppConfig.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/TestGameManager.h"

#include <utility>

namespace verdantia {

using Lines = std::vector<std::string>;

class ServicesTest : public EngineTest {
protected:
    /// Notes the ad events instead of passing them on.
    class Manager : public TestGameManager {
    public:
        void OnBannerAdLoaded() override { events.push_back("banner loaded"); }
        void OnInterstitialAdLoaded() override { events.push_back("interstitial loaded"); }
        void OnInterstitialAdShow() override { events.push_back("interstitial shown"); }
        void OnInterstitialAdClosed() override { events.push_back("interstitial closed"); }
        void OnVideoAdLoaded() override { events.push_back("loaded"); }
        void OnVideoAdLoadFailed() override { events.push_back("load failed"); }
        void OnVideoAdDidShow() override { events.push_back("shown"); }
        void OnVideoAdDidHide() override { events.push_back("hidden"); }
        void OnVideoAdVideoCompleted(bool skipped) override { events.push_back(skipped ? "skipped" : "watched"); }

        Lines events;
    };

    ServicesTest() { useStore("com.example.game"); }

    /// The manager remembers the store, so another store takes another manager.
    void useStore(std::string packageName) {
        bridge.define(platform::utilities::kGetAppPackageName, [packageName] { return packageName; });
        manager.reset();
        manager = std::make_unique<Manager>();
    }

    /// Publishes a method that notes its name and arguments.
    template <class... Args>
    void record(platform::StaticMethod<void(Args...)> method) {
        bridge.define(method, [this, method](Args... args) {
            calls.push_back((std::string(method.name) + ... + fmt::format(" {}", args)));
        });
    }

    Lines takeCalls() { return std::exchange(calls, {}); }
    Lines takeEvents() { return std::exchange(manager->events, {}); }

    platform::Platform& services = platform::Platform::get();
    platform::Bridge& bridge = services.bridge;
    AppConfig& config = AppConfig::Instance();
    std::unique_ptr<Manager> manager;
    Lines calls;
};

} // namespace verdantia
