/*
 * Drives a real engine frame by frame and checks the node tree, actions, touches, typing and the
 * handling of time. Nodes, Actions and Frames are other names for one fixture, used to group the
 * tests; Touches adds listeners that write what they hear into a list. Time comes from the test's
 * own clock, so a test moves it with frame, wait or clock.advance and then looks at the nodes.
 * Nodes that a test does not hold in a Ref must join the scene before the next frame ends, or they
 * are freed.
 */
#include "engine/Application.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/ButtonMenu.h"
#include "engine/text/TextField.h"
#include "support/EngineTest.h"

namespace verdantia {
namespace {

using Lines = std::vector<std::string>;
using Nodes = EngineTest;
using Actions = EngineTest;
using Frames = EngineTest;

// A node whose step is whatever function the test gives it. It does not schedule itself; the test
// must call one of the schedule methods.
struct Stepper : Node {
    explicit Stepper(std::function<void(float)> step) : onStep(std::move(step)) {}
    void update(float dt) override { onStep(dt); }
    std::function<void(float)> onStep;
};

TEST_F(Nodes, ChildrenAreInAscendingZWithTiesInTheOrderAdded) {
    int tag = 0;
    for (const int z : {5, -1, 5, 0}) scene->addChild(make<Node>(), z)->setTag(tag++);
    // A node that changes its z joins the end of its new group. Tags by z start as 1, 3, 0, 2;
    // after this, 1 goes behind 0 and 2, which also have z 5.
    scene->childByTag(1)->setZOrder(5);

    std::vector<int> order;
    for (const auto& child : scene->children()) order.push_back(child->tag());
    EXPECT_EQ(order, (std::vector{3, 0, 2, 1}));
}

TEST_F(Nodes, TurnClockwiseAboutTheirAnchorAndCarryTheirChildren) {
    Node* parent = scene->addChild(make<Node>());
    parent->setContentSize({100, 40});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({500, 300});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = parent->addChild(make<Node>());
    child->setPosition({100, 20});

    // The anchor is the parent's middle, (50, 20), so the child lies 50 to its right. Doubled,
    // that is 100, and a quarter turn clockwise points it down: (500, 300) becomes (500, 200).
    EXPECT_LT(child->toWorld({}).distanceTo({500, 200}), 0.01f);
    EXPECT_LT(child->toLocal({500, 200}).length(), 0.01f);
    // A scale of zero cannot be undone, so toLocal has no true answer. It must give a point
    // outside the content, or a node shrunk to nothing could still be hit.
    parent->setScale(0);
    EXPECT_FALSE(parent->contentRect().contains(parent->toLocal({500, 300})));
}

TEST_F(Nodes, StepOnceAFrameByPriorityAndOnlyInTheSceneUnlessDetached) {
    Lines steps;
    const auto stepper = [&](const char* name) { return make<Stepper>([&, name](float) { steps.push_back(name); }); };
    const Ref<Stepper> late = stepper("late"), early = stepper("early"), detached = stepper("detached");
    late->scheduleUpdate(2);
    // Scheduling twice must not give two steps a frame; "late" is expected once below.
    late->scheduleUpdate(2);
    early->scheduleUpdate(-1);
    detached->scheduleUpdateDetached();
    frame();
    EXPECT_EQ(steps, Lines{"detached"});

    steps.clear();
    // Hiding a node does not stop its steps. The detached one, scheduled without a priority, falls
    // between -1 and 2.
    scene->addChild(late)->setVisible(false);
    scene->addChild(early);
    frame();
    EXPECT_EQ(steps, (Lines{"early", "detached", "late"}));
}

TEST_F(Nodes, MayBeRemovedInsideAStepAndAreFreedAfterTheFrame) {
    const int before = RefCounted::liveCount();
    int steps = 0;
    for (int i = 0; i < 3; ++i)
        scene
            ->addChild(make<Stepper>([&](float) {
                // The first stepper removes itself and the two still due in this frame. Those two
                // must be skipped, and the running one must live until its own step has returned.
                scene->removeAllChildren();
                ++steps;
            }))
            ->scheduleUpdate();
    frame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(RefCounted::liveCount(), before);
}

TEST_F(Actions, CountFromTheCallWaitForTheSceneAndEndOnTheirTarget) {
    const Ref<Node> node = make<Node>();
    node->runAction(act::elasticOut(act::moveTo(0.2f, {10.1f, 3})));
    // The node is outside the scene, so this second must not use up any of the action's 0.2
    // seconds.
    wait(1);
    EXPECT_TRUE(node->hasRunningActions());
    EXPECT_EQ(node->position(), Vec2{});

    scene->addChild(node);
    float furthest = 0;
    // Twelve frames make up 0.2 seconds: the action still runs before each of them and is finished
    // after the last.
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(node->hasRunningActions());
        frame();
        furthest = std::max(furthest, node->position().x);
    }
    EXPECT_FALSE(node->hasRunningActions());
    // Compared exactly, because the last step must land on the target itself and not on a sum that
    // rounding has moved.
    EXPECT_EQ(node->position(), (Vec2{10.1f, 3}));
    EXPECT_GT(furthest, 11);
}

TEST_F(Actions, EasesFollowTheirCurves) {
    const auto move = [] { return act::moveTo(1, {1, 0}); };
    // The move goes from 0 to 1, so x is the value of the curve itself. For example, easeOut with
    // rate 5 gives 1 - 0.5^5 = 0.96875, and sineIn gives 1 - cos(45 degrees) = 0.2929. The back
    // and elastic curves leave the range from 0 to 1 on purpose.
    const std::pair<ActionPtr, float> atHalfTime[] = {
        {act::backOut(move()), 1.0877f},   {act::backIn(move()), -0.0877f},    {act::easeOut(move(), 5), 0.96875f},
        {act::sineIn(move()), 0.2929f},    {act::easeInOut(move(), 2), 0.5f},  {act::elasticOut(move()), 1.0156f},
        {act::bounceOut(move()), 0.7656f}, {act::elasticIn(move()), -0.0156f},
    };
    for (const auto& [action, expected] : atHalfTime) {
        const Ref<Node> node = make<Node>();
        // Started and applied by hand, so neither a scene nor a clock takes part.
        action->start(*node);
        action->apply(*node, 0.5f);
        EXPECT_NEAR(node->position().x, expected, 0.001);
    }
}

TEST_F(Actions, ALongFrameSkipsNoStepOfASequenceOrRepeat) {
    Node* node = scene->addChild(make<Node>());
    int calls = 0;
    node->runAction(
        act::sequence(act::together(act::scaleTo(0.1f, 3), act::fadeOut(0.3f)),
                      act::repeat(act::sequence(act::moveBy(0.1f, {1, 0}), act::call([&] { ++calls; })), 4)));
    // The whole sequence lasts 0.3 + 4 * 0.1 = 0.7 seconds, so this one frame must run through all
    // of it. Time left over from each step has to pass to the next, and each callback must still
    // be called.
    clock.advance(2);
    frame();
    EXPECT_EQ(calls, 4);
    EXPECT_FLOAT_EQ(node->position().x, 4);
    EXPECT_EQ(node->scale(), 3);
    EXPECT_EQ(node->opacity(), 0);
    // Fading out changes the opacity only and leaves the node shown.
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(Actions, LoopsReadTheirStartAgainAndTurnsGoTheShortWay) {
    Node* node = scene->addChild(make<Node>());
    node->setRotation(350);
    node->runAction(act::rotateTo(1, 10));
    node->runAction(act::forever(act::moveTo(1, {100, 0})));
    wait(0.5);
    // From 350 to 10 the short way is 20 degrees forward, so halfway is 360. Going back the long
    // way would give 180.
    EXPECT_NEAR(node->rotation(), 360, 0.1);
    wait(1);
    EXPECT_EQ(node->rotation(), 10);
    // The second round starts where the first ended, at 100, and so stands still. Had it kept the
    // first start, x would be about 50 here.
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(node->runningActionCount(), 1);
}

TEST_F(Actions, ACallbackMayStopReplaceOrRemoveItsOwnNode) {
    Node* node = scene->addChild(make<Node>());
    bool ranOn = false;
    node->runAction(act::sequence(act::call([&] {
                                      // This stops the very sequence that is calling. Its second
                                      // callback must not follow, while the action started on the
                                      // next line has to survive.
                                      node->stopAllActions();
                                      node->runAction(act::sequence(act::delay(0.1f), act::removeSelf()));
                                  }),
                                  act::call([&] { ranOn = true; })));
    frame();
    EXPECT_EQ(node->runningActionCount(), 1);
    wait(0.2);
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsShareOfEveryLoop) {
    const Picture* first = engine->pictures().get("heart.png");
    const Picture* second = engine->pictures().get("star.png");
    Sprite* sprite = scene->addChild(make<Sprite>());
    // The shares 1 and 3 at 0.25 seconds make a loop of one second: the first picture for 0.25
    // seconds, the second for 0.75. Eleven frames are about 0.18 seconds, so the sixth look comes
    // at about 1.1 seconds, when the second loop shows the first picture again.
    sprite->runAction(std::make_unique<Animate>(Animation{{{first, 1}, {second, 3}}, 0.25f, 2}));
    for (const Picture* expected : {first, second, second, second, second, first, second}) {
        wait(11 * kFrameSeconds);
        EXPECT_EQ(sprite->picture(), expected);
    }
}

class Touches : public EngineTest {
protected:
    // Adds a node that records each touch event under its name. The result of began, taken from
    // takes, decides whether the touch stops here. onBegan runs inside that callback, so a test
    // can change listeners while a touch is being handed round.
    Node* listen(const std::string& name, int z, bool takes, std::function<void(Node&)> onBegan = {}) {
        Node* node = scene->addChild(make<Node>(), z);
        node->setTouchListener({.began =
                                    [=, this](const Touch&) {
                                        heard.push_back(name);
                                        if (onBegan) onBegan(*node);
                                        return takes;
                                    },
                                .moved = [=, this](const Touch&) { heard.push_back(name + " moved"); },
                                .ended = [=, this](const Touch&) { heard.push_back(name + " ended"); }});
        return node;
    }

    Lines heard;
};

TEST_F(Touches, GoFromFrontToBackUntilOneTakesThem) {
    listen("back", -1, true);
    listen("refuser", 2, false);
    // Being hidden does not keep a plain listener from touches; a button checks that for itself.
    listen("hidden taker", 1, true)->setVisible(false);
    press({1, 1});
    move({2, 2});
    release();
    EXPECT_EQ(heard, (Lines{"refuser", "hidden taker", "hidden taker moved", "hidden taker ended"}));
}

TEST_F(Touches, AListenerThatRemovesItselfDoesNotSwallowAndANewOneMissesTheTouch) {
    listen("zoo", 0, true);
    // The window answers that it takes the touch, but having removed its listener it no longer
    // counts, so the zoo behind hears it too. The new listener lies between them and would be
    // next, yet it was not there when the touch began.
    listen("window", 2, true, [&](Node& self) {
        self.removeTouchListener();
        listen("next window", 1, true);
    });
    tap({1, 1});
    EXPECT_EQ(heard, (Lines{"window", "zoo", "zoo ended"}));
}

TEST_F(Touches, EndWhenTheGameLeavesAndGoOnlyToASystemOverlay) {
    listen("zoo", 0, true);
    press({1, 1});
    // Leaving ends the touch at once, so the release after the return has nothing left to end.
    engine->enterBackground();
    engine->enterForeground();
    release();
    // From here the zoo hears nothing of the tap, although the overlay has no listener of its own.
    engine->setSystemOverlay(make<Node>());
    tap({1, 1});
    EXPECT_EQ(heard, (Lines{"zoo", "zoo ended"}));
}

TEST_F(Touches, AButtonActivatesOnReleaseOverItWhileShownAndEnabled) {
    int activations = 0;
    Node* screen = scene->addChild(make<Node>());
    Button* button =
        screen->addChild(make<ButtonMenu>())
            ->addChild(make<Button>("btn1_normal.png", "btn1_selected.png", "", [&](Node*) { ++activations; }));
    const Vec2 on{500, 500};
    button->setPosition(on);

    press(on);
    EXPECT_EQ(button->face()->pictureName(), "btn1_selected.png");
    EXPECT_EQ(activations, 0);
    release();
    EXPECT_EQ(activations, 1);

    // Four ways to spoil a press before its release. Disabling comes last because nothing enables
    // the button again; the tap after the loop relies on that.
    const std::function<void()> spoilers[] = {[&] {
                                                  move({900, 900});
                                              },
                                              [&] { engine->input().interrupt(); }, [&] { screen->setVisible(false); },
                                              [&] { button->setEnabled(false); }};
    for (const auto& spoil : spoilers) {
        // Undoes the spoiler that hid the screen, so that the next press can reach the button.
        screen->setVisible(true);
        press(on);
        spoil();
        release();
        EXPECT_FALSE(button->isSelected());
    }
    tap(on);
    EXPECT_EQ(activations, 1);
}

TEST_F(Touches, TypingGoesToTheAttachedFieldByWholeCharacters) {
    TextField* field = scene->addChild(make<TextField>("name", "DejaVuSans-Bold.ttf", 40));
    field->setMaxLength(3);
    engine->input().typeText("no");
    frame();
    field->attach();
    // The line break and the stray byte are dropped, and the y is a fourth character. The limit
    // counts characters: the accented letter takes two bytes, so the three kept are four bytes
    // long.
    engine->input().typeText("Z\no\xff\u00eby");
    frame();
    EXPECT_EQ(field->text(), "Zo\u00eb");

    // Must take both bytes of the last letter, or half a character would stay behind.
    engine->input().pressKey(Key::Backspace);
    frame();
    EXPECT_EQ(field->text(), "Zo");
    field->removeFromParent();
    // The input must let go of a field that leaves the scene, as the node may be freed after the
    // frame.
    EXPECT_EQ(engine->input().focus(), nullptr);
}

TEST_F(Frames, TimeSpentPausedOrInTheBackgroundIsNotStepped) {
    float stepped = 0, overlayStepped = 0;
    scene->addChild(make<Stepper>([&](float dt) { stepped += dt; }))->scheduleUpdate();
    engine->setSystemOverlay(make<Stepper>([&](float dt) { overlayStepped += dt; }));
    engine->systemOverlay()->scheduleUpdate();

    engine->pause();
    wait(1);
    engine->resume();
    frame();
    // The overlay goes on being stepped during the pause, which stops only the scene.
    EXPECT_NEAR(overlayStepped, 1, 0.001);

    bool delivered = false;
    engine->post([&] { delivered = true; });
    engine->enterBackground();
    wait(1);
    EXPECT_FALSE(delivered);
    engine->enterForeground();
    frame();
    EXPECT_TRUE(delivered);
    // Even the first frame after each return adds nothing, so the time away is not made up in one
    // long step.
    EXPECT_EQ(stepped, 0);
}

TEST_F(Frames, AClockJumpIsABackgroundAtTheOldTimeAndAForegroundAtTheNew) {
    struct Recorder : Application {
        explicit Recorder(std::vector<double>& times) : times(times) {}
        bool onLaunch() override { return true; }
        // Rounded because ordinary frames add fractions of a second to the jumps.
        void onEnterBackground() override { times.push_back(std::round(Engine::get().now() - kStartTime)); }
        void onEnterForeground() override { onEnterBackground(); }
        std::vector<double>& times;
    };
    std::vector<double> times;
    float stepped = 0;
    scene->addChild(make<Stepper>([&](float dt) { stepped += dt; }))->scheduleUpdate();
    engine->launch(std::make_unique<Recorder>(times));
    frame();
    for (const double jump : {3600, -600}) {
        clock.advance(jump);
        frame();
    }
    // Pairs of background and foreground: leaving at 0 and returning at 3600, then leaving at 3600
    // and returning at 3000 when the clock goes back.
    EXPECT_EQ(times, (std::vector<double>{0, 3600, 3600, 3000}));
    EXPECT_EQ(stepped, 0);
}

} // namespace
} // namespace verdantia
