/*
 * Lets floating messages and a text button run in a scene and checks position, opacity and
 * rotation of the label they add as its last child. Messages come from the manager's pool, so one
 * that has expired is handed out again and must start with fresh settings.
 */
#include "framework/extras/TextButton.h"
#include "framework/extras/TextMessage.h"
#include "framework/objects/GameObject.h"
#include "support/EngineTest.h"
#include "support/TestGameManager.h"

namespace verdantia {
namespace {

class FloatingTextTest : public EngineTest {
protected:
    TestGameManager* manager = engine->adopt(std::make_unique<TestGameManager>());
};

TEST_F(FloatingTextTest, AMessageDriftsFadesAndReturnsToThePoolForAFreshStart) {
    TextMessage* message = manager->CreateTextMessage("+1", {100, 100}, 2, scene, 0);
    const Node* label = scene->children().back();
    message->SetMoveParams(100, {0, 1});
    message->SetFadeOutStartTime(1.5f);
    wait(1.4);
    EXPECT_EQ(label->opacity(), 255);
    wait(0.35);
    // At 1.75 seconds, half of the fade from 1.5 to 2 has passed, and the label has risen 100 *
    // 1.75 from y = 100.
    EXPECT_NEAR(label->opacity(), 127, 2);
    EXPECT_NEAR(label->position().y, 275, 0.1);
    wait(0.3);
    EXPECT_TRUE(scene->children().empty());

    EXPECT_EQ(manager->CreateTextMessage("+2", {100, 100}, 2, scene, 0), message);
    wait(1.9);
    ASSERT_EQ(scene->children().size(), 1u);
    // Neither the earlier movement nor the early fade may carry over to the reused message.
    EXPECT_EQ(scene->children().back()->opacity(), 255);
    EXPECT_EQ(scene->children().back()->position(), (Vec2{100, 100}));
}

TEST_F(FloatingTextTest, AButtonJittersAroundHomeWhereItsRectangleStays) {
    const Ref<TextButton> button = make<TextButton>();
    button->Setup(scene, 0, 0, 100, 100, 200, 50);
    const Node* label = scene->children().back();
    button->SetupRandomRotation(0.1f, 0.2f, 45, 5);
    wait(0.3);
    EXPECT_NEAR(label->rotation(), 45, 5);
    EXPECT_EQ(label->position(), (Vec2{100, 100}));

    button->SetupRandomPosition(0.1f, 0.2f, 30, 0);
    wait(0.3);
    EXPECT_NE(label->position().x, 100);
    EXPECT_NEAR(label->position().x, 100, 30);
    // Centred on {100, 100}, the 200 by 50 rectangle spans x 0 to 200 and y 75 to 125, edges
    // included. Left alignment shifts x to 100 to 300.
    EXPECT_TRUE(button->IsPointInside({0, 75}) && button->IsPointInside({200, 125}));
    EXPECT_FALSE(button->IsPointInside({201, 100}));
    button->SetTextAlign(EAlign::Left);
    EXPECT_TRUE(button->IsPointInside({300, 100}));

    button->Cleanup();
    // An unscheduled button gets no updates, so its rotation stays at 0.
    button->Setup(scene, 0, GameObject::kUnscheduled, 100, 100, 200, 50);
    button->SetupRandomRotation(0.1f, 0.2f, 45, 5);
    wait(0.3);
    EXPECT_EQ(scene->children().back()->rotation(), 0);
}

} // namespace
} // namespace verdantia
