/// The base of the scenes: it passes application-wide events on to the screens that are its children.
#pragma once

#include "engine/scene/Scene.h"
#include "framework/app/ScreenId.h"
#include "framework/ui/CommonLayer.h"

namespace verdantia {

class CommonScene : public Scene {
public:
    void onEnter() override;

    virtual void OnSceneRun() { ShowBackgroundLayer(); }
    virtual void OnHide() { HideBackgroundLayer(); }

    // For every screen.
    virtual void OnBannerAdLoaded();
    virtual void OnBannerAdExpanded();
    virtual void OnBannerAdCollapsed();
    virtual void OnInterstitialAdLoaded();
    virtual void OnInterstitialAdClosed();
    virtual void OnVideoAdLoaded();
    virtual void OnVideoAdLoadFailed();
    virtual void OnSocialShareDone(ShareResult result);
    virtual void OnLanguageChanged(Language oldLanguage, Language newLanguage);
    virtual void OnFullscreenStateChanged(bool fullscreen);

    // For the visible screens only.
    virtual void OnVideoAdDidHide();
    virtual void OnVideoAdVideoCompleted(bool skipped);
    virtual void OnApplicationEnterBackground();
    virtual void OnApplicationEnterForeground();

    /// Adds a layer that is shown and hidden with the scene.
    void AddBackgroundLayer(const Ref<CommonLayer>& layer, int z);
    void RemoveBackgroundLayer();
    void ShowBackgroundLayer();
    void HideBackgroundLayer();
    void EnableLayerDrawScissor(bool enabled);

    /// The screen to show when the scene is run without one.
    ScreenId startMenuId = ScreenId::None;

protected:
    /// Walks a held copy of the children, which `visit` may therefore add to or remove.
    template <typename Layer = CommonLayer, typename Visit>
    void ForEachLayer(Visit visit) {
        for (const Ref<Node>& child : heldChildren()) {
            if (auto* layer = dynamic_cast<Layer*>(child.get())) visit(*layer);
        }
    }

    template <typename Layer = CommonLayer, typename Visit>
    void ForEachVisibleLayer(Visit visit) {
        ForEachLayer<Layer>([&](Layer& layer) {
            if (layer.isVisible()) visit(layer);
        });
    }

    static void TellScreenSize(CommonLayer& layer);

    CommonLayer* backgroundLayer = nullptr;

private:
    bool firstRun = true;
};

} // namespace verdantia
