/*
 * Passes application events down to the layers that are children of the scene. News of ad loading,
 * sharing, language and window size goes to hidden layers as well, while background and foreground
 * changes and the end of a video ad reach visible layers alone. One child can also serve as the
 * background layer, which is shown and hidden along with the scene.
 */
#include "framework/ui/CommonScene.h"

#include "engine/Engine.h"
#include "engine/render/View.h"
#include "framework/app/GameManagerBase.h"

#include <utility>

namespace verdantia {

void CommonScene::onEnter() {
    Scene::onEnter();
    // The flag is cleared before the manager is called, so the manager hears of a scene object
    // once, even if the call leads back here.
    if (std::exchange(firstRun, false)) GameManagerBase::Instance().OnSceneFirstRun(this);
}

void CommonScene::OnBannerAdLoaded() {
    ForEachLayer([](CommonLayer& layer) { layer.OnBannerAdLoaded(); });
}

void CommonScene::OnBannerAdExpanded() {
    ForEachLayer([](CommonLayer& layer) { layer.OnBannerAdExpanded(); });
}

void CommonScene::OnBannerAdCollapsed() {
    ForEachLayer([](CommonLayer& layer) { layer.OnBannerAdCollapsed(); });
}

void CommonScene::OnInterstitialAdLoaded() {
    ForEachLayer([](CommonLayer& layer) { layer.OnInterstitialAdLoaded(); });
}

void CommonScene::OnInterstitialAdClosed() {
    ForEachLayer([](CommonLayer& layer) { layer.OnInterstitialAdClosed(); });
}

void CommonScene::OnVideoAdLoaded() {
    ForEachLayer([](CommonLayer& layer) { layer.OnVideoAdLoaded(); });
}

void CommonScene::OnVideoAdLoadFailed() {
    ForEachLayer([](CommonLayer& layer) { layer.OnVideoAdLoadFailed(); });
}

void CommonScene::OnSocialShareDone(ShareResult result) {
    ForEachLayer([&](CommonLayer& layer) { layer.OnSocialShareDone(result); });
}

void CommonScene::OnLanguageChanged(Language oldLanguage, Language newLanguage) {
    ForEachLayer([&](CommonLayer& layer) { layer.OnLanguageChanged(oldLanguage, newLanguage); });
}

void CommonScene::OnFullscreenStateChanged(bool /*fullscreen*/) {
    ForEachLayer(TellScreenSize);
    if (backgroundLayer) TellScreenSize(*backgroundLayer);
}

void CommonScene::TellScreenSize(CommonLayer& layer) {
    // The size is read from the view at each call, so the event's own flag is not needed.
    const Size frame = Engine::get().view().frameSize();
    layer.OnScreenResolutionChanged(frame.width, frame.height);
}

void CommonScene::OnVideoAdVideoCompleted(bool skipped) {
    ForEachVisibleLayer([&](CommonLayer& layer) { layer.OnVideoAdVideoCompleted(skipped); });
}

void CommonScene::OnVideoAdDidHide() {
    ForEachVisibleLayer([](CommonLayer& layer) { layer.OnVideoAdDidHide(); });
}

void CommonScene::OnApplicationEnterBackground() {
    ForEachVisibleLayer([](CommonLayer& layer) { layer.OnApplicationEnterBackground(); });
}

void CommonScene::OnApplicationEnterForeground() {
    ForEachVisibleLayer([](CommonLayer& layer) { layer.OnApplicationEnterForeground(); });
}

// The layer must not be null. It starts hidden and waits for ShowBackgroundLayer. The scene
// remembers one background layer, so remove an earlier one first.
void CommonScene::AddBackgroundLayer(const Ref<CommonLayer>& layer, int z) {
    layer->setVisible(false);
    backgroundLayer = addChild(layer, z);
}

void CommonScene::RemoveBackgroundLayer() {
    // Detaching may destroy the layer, so the plain pointer has to be cleared with it.
    if (backgroundLayer) backgroundLayer->detachFromParent();
    backgroundLayer = nullptr;
}

void CommonScene::ShowBackgroundLayer() {
    // The visibility test keeps a layer that is already up from getting a second OnShow.
    if (backgroundLayer && !backgroundLayer->isVisible()) backgroundLayer->OnShow();
}

void CommonScene::HideBackgroundLayer() {
    if (backgroundLayer && backgroundLayer->isVisible()) backgroundLayer->OnHide();
}

void CommonScene::EnableLayerDrawScissor(bool enabled) {
    ForEachLayer([&](CommonLayer& layer) { layer.drawScissor = enabled; });
}

} // namespace verdantia
