/*
 * Keeps a button's two captions and icon in step with its pressed state, and fires it repeatedly
 * while held. Each part stores its offset from the centre, and Place adds the pressed offset while
 * the button is selected; select and unselect move all the parts through PlaceFace. select also
 * restarts the timing that update uses for repeats. The functions at the end build buttons in a
 * common look and line up a caption with an icon that stands outside the button.
 */
#include "framework/ui/MyMenuItem.h"

#include "engine/Engine.h"
#include "framework/app/Dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia {

namespace {

constexpr int kFaceZ = 1;
/// Between a caption and the icon beside it.
constexpr float kCaptionIconGap = 10;

constexpr double kHoldBeforeRepeat = 0.4;
constexpr float kFirstRepeatInterval = 0.25f;
constexpr float kRepeatIntervalFactor = 0.75f;
constexpr float kShortestRepeatInterval = 0.0125f;

Vec2 WholeUnits(Vec2 point) {
    // Truncation goes towards zero, so 3.7 becomes 3 and -3.7 becomes -3.
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

void MyMenuItem::select() {
    Button::select();
    // Has to follow Button::select, because Place reads isSelected().
    PlaceFace();
    pressTime = Dates::GetTimeIntervalSinceOSRefDate();
    repeatElapsed = 0;
    repeatInterval = 0;
    if (onPress) onPress(this);
}

void MyMenuItem::unselect() {
    Button::unselect();
    PlaceFace();
    if (onRelease) onRelease(this);
}

void MyMenuItem::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    for (const Caption* each : {&caption, &caption2}) {
        // A disabled colour is merely stored by its setter and reaches the label here, so set it
        // before disabling the button.
        if (each->label) each->label->setColor(enabled ? each->color : each->disabledColor);
    }
}

void MyMenuItem::setPosition(Vec2 position) {
    Button::setPosition(WholeUnits(position));
}

void MyMenuItem::update(float dt) {
    if (!repeatOnHold || !isSelected() || !isEnabled()) return;
    if (Dates::GetTimeIntervalSinceOSRefDate() <= pressTime + kHoldBeforeRepeat) return;

    // The first repeat fires as soon as the hold has lasted 0.4 seconds; the 0.25 set here is the
    // wait before the second.
    if (repeatInterval == 0) {
        repeatInterval = kFirstRepeatInterval;
    } else {
        repeatElapsed += dt;
        if (repeatElapsed < repeatInterval) return;
        // Time beyond the interval is dropped, so a frame fires at most one repeat however long it
        // took.
        repeatElapsed = 0;
        repeatInterval = std::max(repeatInterval * kRepeatIntervalFactor, kShortestRepeatInterval);
    }
    activate();
}

Vec2 MyMenuItem::GetCenterPosition() const {
    return contentSize().centre();
}

void MyMenuItem::SetEnableRepeatedEventsOnTapAndHold(bool enable) {
    repeatOnHold = enable;
    scheduleUpdate();
}

std::string MyMenuItem::GetLabelText() const {
    return caption.label ? caption.label->text() : std::string();
}

Sprite* MyMenuItem::SetIcon(std::string_view file, Vec2 offset) {
    removeAndForget(icon);
    icon = addChild(make<Sprite>(file), kFaceZ);
    SetIconDeltaPosition(offset);
    return icon;
}

void MyMenuItem::SetIconDeltaPosition(Vec2 offset) {
    iconOffset = offset;
    Place(icon, iconOffset, caption.pressedOffset);
}

void MyMenuItem::Create(Caption& target, std::string_view text, std::string_view font) {
    removeAndForget(target.label);
    // A new label starts at the centre, so offsets have to be set after the caption is created,
    // not before.
    target.offset = {};
    target.pressedOffset = {};
    target.label = Into(this).AddLabel(text, WholeUnits(GetCenterPosition()), {.font = font, .z = kFaceZ});
}

Label& MyMenuItem::Require(Caption& target) {
    // The placeholder lets a scale or colour be set before the text. SetText later keeps this
    // label, and with it kFont, whatever font it is given.
    if (!target.label) Create(target, "empty", kFont);
    return *target.label;
}

void MyMenuItem::SetText(Caption& target, std::string_view text, std::string_view font) {
    if (target.label) {
        target.label->setText(text);
    } else {
        Create(target, text, font);
    }
}

void MyMenuItem::SetColor(Caption& target, Color tint) {
    Require(target).setColor(tint);
    // Remembered so that setEnabled(true) can bring the colour back.
    target.color = tint;
}

void MyMenuItem::SetOffset(Caption& target, Vec2 offset) {
    target.offset = offset;
    // Moves the label at once, while a new pressed offset is just stored and shows at the next
    // placing.
    Place(target.label, target.offset, target.pressedOffset);
}

void MyMenuItem::SetAnchor(Caption& target, Vec2 point) {
    if (target.label) target.label->setAnchor(point);
}

float MyMenuItem::Width(const Caption& target) {
    return target.label ? ScaledWidth(target.label) : 0;
}

void MyMenuItem::Place(Node* part, Vec2 offset, Vec2 pressedOffset) const {
    if (part) part->setPosition(GetCenterPosition() + offset + (isSelected() ? pressedOffset : Vec2{}));
}

void MyMenuItem::PlaceFace() {
    Place(caption.label, caption.offset, caption.pressedOffset);
    Place(caption2.label, caption2.offset, caption2.pressedOffset);
    Place(icon, iconOffset, caption.pressedOffset);
}

Ref<MyMenuItem> MakeButton(ButtonTag tag, std::string_view caption, Vec2 position, const ButtonOptions& options,
                           MyMenuItem::Callback onActivate) {
    const auto file = [&](std::string_view state) { return fmt::format("{}_{}.png", options.images, state); };
    const std::string disabled = file("disabled");
    Ref<MyMenuItem> button = make<MyMenuItem>(
        file("normal"), file("selected"), Engine::get().assetExists(disabled) ? disabled : "", std::move(onActivate));
    button->setTag(tag);
    button->setPosition(position);
    button->setVisible(options.visible);

    // The text comes first because it creates the label: SetLabelAnchorPoint does nothing without
    // one, and creation resets the offsets.
    button->SetLabelText(caption);
    button->SetLabelScale(options.scale);
    button->SetLabelAnchorPoint(options.captionAnchor);
    button->SetLabelDeltaPosition(Units(options.captionX, kButtonFaceY));
    // The pressed offset is added to the resting one, so it holds the difference: -2 - 14 = -16,
    // and 14 - 16 gives the pressed height of -2.
    button->SetLabelSelectedDeltaPosition(Units(0, kPressedButtonFaceY - kButtonFaceY));
    button->SetLabelDisabledColor(color::kDisabledCaption);
    if (!options.icon.empty()) button->SetIcon(options.icon, Units(options.iconX, kButtonFaceY));
    return button;
}

ButtonMenu* AddMenu(Node* parent, const MenuItems& items, int z) {
    if (items.empty()) return nullptr;
    ButtonMenu* menu = parent->addChild(make<ButtonMenu>(), z);
    for (const Ref<MyMenuItem>& item : items) menu->addChild(item);
    return menu;
}

float FaceY(const MyMenuItem& button) {
    return button.position().y + Units(button.isSelected() ? kPressedButtonFaceY : kButtonFaceY);
}

float HalfWidthWithIcon(const MyMenuItem& button, const Node* icon) {
    return (button.GetLabelWidth() + Units(kCaptionIconGap) + ScaledWidth(icon)) / 2;
}

void CentreCaptionAndIcon(MyMenuItem& button, Node* icon) {
    // With a caption 60 wide, a gap of 10 and an icon 30 wide, half the width is 50. The caption
    // runs from -50 to 10 and the icon from 20 to 50.
    const float halfWidth = HalfWidthWithIcon(button, icon);
    button.SetLabelDeltaPosition({-halfWidth, Units(kButtonFaceY)});
    // The icon is placed relative to the button's position, not as its child, so it does not
    // follow a press until this is called again.
    icon->setPosition({button.position().x + halfWidth, FaceY(button)});
}

} // namespace verdantia
