/// The game's button: pictures for its states, captions and an icon that follow the press, and repeat while held.
#pragma once

#include "engine/scene/ButtonMenu.h"
#include "framework/ui/NodeBuilder.h"

#include <functional>
#include <string>

namespace verdantia {

class MyMenuItem : public Button {
public:
    using Button::Button;

    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;
    /// Cuts the position to whole units, which keeps captions sharp.
    void setPosition(Vec2 position) override;
    void update(float dt) override;

    Vec2 GetCenterPosition() const;
    void SetEnableRepeatedEventsOnTapAndHold(bool enable);

    /// The font counts only when the caption does not exist yet.
    void SetLabelText(std::string_view text, std::string_view font = kFont) { SetText(caption, text, font); }
    void CreateLabelBMFont(std::string_view text, std::string_view font) { Create(caption, text, font); }
    void SetLabelScale(float scale) { Require(caption).setScale(scale); }
    void SetLabelColor(Color tint) { SetColor(caption, tint); }
    void SetLabelDisabledColor(Color tint) { caption.disabledColor = tint; }
    void SetLabelVisible(bool visible) { SetNodesVisible({caption.label}, visible); }
    void SetLabelAnchorPoint(Vec2 point) { SetAnchor(caption, point); }
    void SetLabelDeltaPosition(Vec2 offset) { SetOffset(caption, offset); }
    void SetLabelSelectedDeltaPosition(Vec2 offset) { caption.pressedOffset = offset; }
    std::string GetLabelText() const;
    float GetLabelWidth() const { return Width(caption); }
    Vec2 GetLabelDeltaPosition() const { return caption.offset; }
    Label* GetLabel() const { return caption.label; }

    void SetLabel2Text(std::string_view text, std::string_view font = kFont) { SetText(caption2, text, font); }
    void CreateLabel2BMFont(std::string_view text, std::string_view font) { Create(caption2, text, font); }
    void SetLabel2Scale(float scale) { Require(caption2).setScale(scale); }
    void SetLabel2Color(Color tint) { SetColor(caption2, tint); }
    void SetLabel2DisabledColor(Color tint) { caption2.disabledColor = tint; }
    void SetLabel2Visible(bool visible) { SetNodesVisible({caption2.label}, visible); }
    void SetLabel2AnchorPoint(Vec2 point) { SetAnchor(caption2, point); }
    void SetLabel2DeltaPosition(Vec2 offset) { SetOffset(caption2, offset); }
    void SetLabel2SelectedDeltaPosition(Vec2 offset) { caption2.pressedOffset = offset; }
    float GetLabel2Width() const { return Width(caption2); }
    void ReleaseLabel2() { removeAndForget(caption2.label); }

    /// Puts a picture on the button's face, in place of an earlier one. It sinks with the first caption.
    Sprite* SetIcon(std::string_view file, Vec2 offset);
    void SetIconDeltaPosition(Vec2 offset);
    Sprite* GetIcon() const { return icon; }

    Callback onPress;
    Callback onRelease;

private:
    struct Caption {
        Label* label = nullptr;
        Vec2 offset;
        Vec2 pressedOffset;
        Color color = kWhite;
        Color disabledColor{140, 163, 187};
    };

    void Create(Caption& target, std::string_view text, std::string_view font);
    Label& Require(Caption& target);
    void SetText(Caption& target, std::string_view text, std::string_view font);
    void SetColor(Caption& target, Color tint);
    void SetOffset(Caption& target, Vec2 offset);
    static void SetAnchor(Caption& target, Vec2 point);
    static float Width(const Caption& target);
    void Place(Node* part, Vec2 offset, Vec2 pressedOffset) const;
    void PlaceFace();

    Caption caption;
    Caption caption2;
    Sprite* icon = nullptr;
    Vec2 iconOffset;

    bool repeatOnHold = false;
    double pressTime = 0;
    float repeatElapsed = 0;
    float repeatInterval = 0; ///< 0 until the first repeat of a press.
};

/// The buttons that a screen or a list gathers for its menu.
using MenuItems = std::vector<Ref<MyMenuItem>>;

/// Puts the buttons in a new menu at the parent's origin. Without buttons there is no menu.
ButtonMenu* AddMenu(Node* parent, const MenuItems& items, int z);

// How far above a button's middle its face is, at rest and while pressed.
constexpr float kButtonFaceY = 14;
constexpr float kPressedButtonFaceY = -2;

/// The y, beside the button, of a picture that is to sit on its face.
float FaceY(const MyMenuItem& button);
/// Half the width of the caption and an icon side by side, such as a price and its coin, on screen.
float HalfWidthWithIcon(const MyMenuItem& button, const Node* icon);
/// Puts the caption, anchored at its left, and the icon, anchored at its right and beside the button, together in the
/// middle of the button's face.
void CentreCaptionAndIcon(MyMenuItem& button, Node* icon);

/// Lengths are layout units from the button's centre.
struct ButtonOptions {
    std::string_view images = "btn5"; ///< Followed by "_normal.png", "_selected.png" and, if drawn, "_disabled.png".
    float scale = 0.7f;               ///< Of the caption.
    float captionX = 0;
    Vec2 captionAnchor = anchor::kCentre;
    std::string_view icon = {};
    float iconX = 0;
    bool visible = true;
};

/// A button in the game's standard dress, not yet in a menu or a row.
Ref<MyMenuItem> MakeButton(ButtonTag tag, std::string_view caption, Vec2 position, const ButtonOptions& options = {},
                           MyMenuItem::Callback onActivate = {});

} // namespace verdantia
