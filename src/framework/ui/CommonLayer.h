/// The base of every screen: the show and hide hooks, application-wide events, input listeners and the builders.
#pragma once

#include "engine/input/Listeners.h"
#include "framework/app/ShareResult.h"
#include "framework/services/Language.h"
#include "framework/ui/NodeBuilder.h"

#include <string>

namespace verdantia {

class CommonLayer : public Node, public NodeBuilder {
public:
    CommonLayer() : NodeBuilder(this) {}

    void update(float dt) override;

    virtual void OnShow();
    /// Also removes the listeners, stops the per-frame step and clears `whileShown`.
    virtual void OnHide();
    virtual void MenuCallback(Node* /*sender*/) {}

    // Events that the scene passes on.
    virtual void OnScreenResolutionChanged(float /*width*/, float /*height*/) {}
    virtual void OnBannerAdLoaded() {}
    virtual void OnBannerAdExpanded() {}
    virtual void OnBannerAdCollapsed() {}
    virtual void OnInterstitialAdLoaded() {}
    virtual void OnInterstitialAdClosed() {}
    virtual void OnVideoAdLoaded() {}
    virtual void OnVideoAdLoadFailed() {}
    virtual void OnVideoAdDidHide() {}
    virtual void OnVideoAdVideoCompleted(bool /*skipped*/) {}
    virtual void OnSocialShareDone(ShareResult /*result*/) {}
    virtual void OnApplicationEnterBackground() {}
    virtual void OnApplicationEnterForeground() {}
    virtual void OnCurrentLanguageChanged() {}
    virtual void OnLanguageChanged(Language /*oldLanguage*/, Language /*newLanguage*/) {}

    // Input, heard from the matching `register...` call until the layer hides.
    virtual bool OnTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void OnTouchMoved(const Touch& touch);
    virtual void OnTouchEnded(const Touch& /*touch*/) {}
    virtual void OnTouchCancelled(const Touch& /*touch*/) {}
    virtual void OnMouseMove(const MouseEvent& event);
    virtual void OnMouseUp(const MouseEvent& /*event*/) {}
    virtual void OnMouseDown(const MouseEvent& /*event*/) {}
    virtual void OnMouseScroll(const MouseEvent& /*event*/) {}
    virtual void OnKeyPressed(Key /*key*/) {}
    virtual void OnKeyReleased(Key /*key*/) {}

    void registerTouchEventListener();
    void registerMouseEventListener();
    void registerKeyboardEventListener();
    void unregisterTouchEventListener() { removeTouchListener(); }
    void unregisterMouseEventListener() { removeMouseListener(); }
    void unregisterKeyboardEventListener() { removeKeyListener(); }
    void unregisterAllEventListeners();

    /// Shows the cross-promotion screen at z order `z`.
    virtual void ShowQLMAd(int z);
    virtual void OnCloseQLMAd();

    static float GetSpriteHalfWidth(const Node* sprite) { return HalfWidth(sprite); }
    static float GetSpriteHalfHeight(const Node* sprite) { return HalfHeight(sprite); }
    static float GetSpriteHalfWidth(const Node* sprite, float scale);
    static float GetSpriteHalfHeight(const Node* sprite, float scale);
    /// The height of the banner ad on screen, or 0.
    static float GetHUDDeltaY();

    static std::string GetLocalizedString(std::string_view key, std::string_view fallback);
    static std::string GetLocalizedString(std::string_view key, std::string_view fallback, Language language);
    /// With `checkFrame`, a language's picture that does not exist gives way to the plain one.
    static std::string GetLocalizedSpriteName(std::string_view baseName, std::string_view extension, bool checkFrame);
    static std::string GetFontNameForCurrentLanguage();
    static std::string GetFontNameForLanguage(Language language);
    static std::string GetFontNameForCurrentLanguageNoOutline();
    static std::string GetFontNameForLanguageNoOutline(Language language);

    bool CreateCrosshairSprite(std::string_view file, Node* parent, int z);
    bool CreateCrosshairSpriteWithFrameName(std::string_view frameName, Node* parent, int z);

    bool drawScissor = false;

protected:
    /// Builds what the screen shows only until it hides.
    NodeGroup whileShown{this};

    bool qlmAdShown = false;
    bool qlmAdClosed = false;
    float frameTime = 0; ///< The last step's time, capped.
    float totalTime = 0;

    Sprite* crosshair = nullptr;
    Vec2 crosshairPosition;
    bool crosshairTouch = false; ///< The present touch drags the crosshair.
    bool crosshairBlink = false;
    float crosshairBlinkDirection = -1;
    float crosshairBlinkSpeed = 1;
    float crosshairMinOpacity = 0.8f;
    float crosshairMaxOpacity = 1;

private:
    void BlinkCrosshair();
};

} // namespace verdantia
