/*
 * Checks the jointed figures of the zoo, first that their pictures and motion rows exist and then
 * how they move. The figures are set up inside the running zoo, and time passes only through the
 * game's waits or a direct update, so scales and angles can be compared at known moments. The
 * animal and mascot tests read the limbs after the body has moved, because a limb's place and
 * height are derived from the body. The mascot is one shared object that is set up anew for each
 * pose.
 */
#include "game/actors/Animal.h"
#include "game/actors/AnimalMotions.h"
#include "game/actors/GiftWobble.h"
#include "game/actors/Mascot.h"
#include "game/actors/VisitorKinds.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

class PuppetTest : public GameTest {
protected:
    // The zoo owns the lion, so the reference is good while the zoo lives. Plot 0 appears as p1 in
    // the picture names.
    Animal& AddLion() {
        Animal* lion = zoo().addChild(make<Animal>(), 0);
        lion->Setup(0, AnimalKind::Wild, 0);
        return *lion;
    }
};

TEST(AnimalMotions, EveryAnimalOfTheCollectionHasItsRow) {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        for (const AnimalKind kind : {AnimalKind::Wild, AnimalKind::Extinct, AnimalKind::Mythical}) {
            for (int slot = 0; slot < kWildSlotCount; ++slot) {
                std::string name = AnimalCollection::GetAnimalFileBaseName(plot, kind, slot);
                // The meerkat's motions are kept under meerkat2, not under the name that the
                // collection gives.
                if (name == "meerkat") name += '2';
                // Comparing the row's own name catches a lookup that answers with some other
                // animal's row.
                EXPECT_EQ(GetAnimalMotions(name).name, name);
            }
        }
    }
}

TEST_F(PuppetTest, EveryAnimalHasItsBodyEyesAndCard) {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        for (const AnimalKind kind : {AnimalKind::Wild, AnimalKind::Extinct, AnimalKind::Mythical}) {
            // Only wild animals are taken through all the slots; the other kinds are set up once
            // for each plot.
            for (int slot = 0; slot < (kind == AnimalKind::Wild ? kWildSlotCount : 1); ++slot) {
                Animal* animal = zoo().addChild(make<Animal>(), 0);
                animal->Setup(plot, kind, slot);
                const std::string base = animal->GetFileBaseName();
                const std::string card = "ui_animal_card_" + AnimalCollection::GetAnimalFileBaseName(plot, kind, slot);
                for (const std::string& picture : {base + "_body", base + "_eyes", base + "_eyes_blink", card}) {
                    EXPECT_TRUE(Engine::get().assetExists(picture + ".png")) << picture;
                }
            }
        }
    }
}

TEST_F(PuppetTest, EveryVisitorAndMascotPoseHasItsBodyAndHead) {
    Mascot& mascot = *zoo().ZooMascot;
    for (int number = 1; number <= kVisitorKindCount; ++number) {
        for (const char* limb : {"body", "head"}) {
            const std::string picture = fmt::format("visitor{:02}_{}.png", number, limb);
            EXPECT_TRUE(Engine::get().assetExists(picture)) << picture;
        }
    }

    using enum MascotPose;
    // The poses are listed by hand, so a new one is not checked until it is added here.
    for (const MascotPose pose : {Welcome, IdleCash, Hotdog, Party, VideoForGems, NoGems, ReleaseAnimals,
                                  ReleaseAnimalsResult, TokensWarning, TokensInfo, IsFun, NotHavingFun, RateGame}) {
        mascot.Setup(&zoo(), pose);
        EXPECT_TRUE(mascot.Body && mascot.Head) << mascot.GetFileNamePostfix();
        mascot.Cleanup();
    }
}

TEST_F(PuppetTest, LimbsStandAtTheirPivotsAndFollowTheBodyAndTheHead) {
    Animal& lion = AddLion();
    EXPECT_EQ(lion.Head->position(), (Vec2{24, 126}));
    EXPECT_EQ(lion.Eyes->position(), (Vec2{20, 196}));
    EXPECT_EQ(lion.Tail->position(), (Vec2{-46, 4}));
    EXPECT_TRUE(lion.IsPointInside({24, 250}, true, true, false, false));
    EXPECT_FALSE(lion.IsPointInside({24, 250}, true, false, false, false));

    lion.Body->setScaleY(0.5f);
    lion.Head->setRotation(90);
    // An update of no time places the limbs anew without moving the breathing on. The head's pivot
    // sinks from 126 to 63 with the halved body. The eyes sit (-4, 70) from the head, which a
    // clockwise quarter turn makes (70, 4), and from (24, 63) that gives (94, 67).
    lion.update(0);
    EXPECT_EQ(lion.Head->position(), (Vec2{24, 63}));
    EXPECT_LT(lion.Eyes->position().distanceTo({94, 67}), 0.01f);
    EXPECT_EQ(lion.Eyes->rotation(), 90);
}

TEST_F(PuppetTest, AnAnimalBreathesBlinksAndChangesPace) {
    Animal& lion = AddLion();
    game.Wait(0.6);
    EXPECT_NEAR(lion.Body->scaleY(), 0.95f, 0.002f);
    EXPECT_TRUE(game.WaitUntil([&] { return lion.Eyes->pictureName() == "animal_p1_lion_eyes_blink.png"; }, 1.7));
    game.Wait(0.15);
    EXPECT_EQ(lion.Eyes->pictureName(), "animal_p1_lion_eyes.png");

    lion.StartZooParty();
    EXPECT_TRUE(game.WaitUntil([&] { return lion.Body->scaleY() > 1.15f; }, 0.25));
    lion.EndZooParty();
    // Nothing waits between the two calls, so ending the party itself must restore the scale.
    EXPECT_EQ(lion.Body->scaleY(), 1);

    lion.StartReleaseAnimals();
    game.Wait(0.2);
    // The depth of breath that took 0.6 seconds at rest is now reached in 0.2.
    EXPECT_NEAR(lion.Body->scaleY(), 0.95f, 0.005f);
    // A second action would mean that an earlier pace was still running underneath the new one.
    EXPECT_EQ(lion.Head->runningActionCount(), 1);
}

TEST_F(PuppetTest, AGiftBoxShakesFromItsFirstFrameSevenTimesAndThenRestsThreeSeconds) {
    Node* box = zoo().addChild(make<Node>());
    GiftWobble wobble;
    // Steps of 1/64 s turn the box by exactly 1.875 degrees.
    std::vector<float> angles;
    for (int frame = 0; frame < 4 * 64; ++frame) {
        wobble.Update(box, 1 / 64.0f);
        angles.push_back(box->rotation());
    }
    EXPECT_EQ(angles[0], 1.875f);

    // An angle of 6 is 3.2 steps, so it is met exactly only where a swing is cut off at its limit.
    // From there no whole number of steps lands on 0, so the first exact 0 is the rest and not a
    // swing passing through.
    const auto rest = std::ranges::find(angles, 0.0f);
    ASSERT_NE(rest, angles.end());
    EXPECT_EQ(std::count_if(angles.begin(), rest, [](float angle) { return std::abs(angle) == 6; }), 7);
    EXPECT_EQ(std::count(rest, rest + 3 * 64, 0.0f), 3 * 64);
    // Looks one frame past the first that may move again, which leaves a frame of leeway for the
    // timer.
    EXPECT_NE(rest[3 * 64 + 1], 0);
}

TEST_F(PuppetTest, EveryLimbOfTheMascotGrowsWithItsBodyAndThenKeepsItsHeightAsItBreathes) {
    Mascot& mascot = *zoo().ZooMascot;
    // Between them these poses have every limb that a pose can have.
    using enum MascotPose;
    for (const MascotPose pose : {IdleCash, VideoForGems, ReleaseAnimals}) {
        mascot.Setup(&zoo(), pose);
        const std::vector<Sprite*> limbs{mascot.Head, mascot.Eyes, mascot.HeadDeco, mascot.BodyDeco};
        // A limb that the pose lacks is given as -1 in both lists, so they compare equal without a
        // null limb being touched.
        const auto heights = [&] {
            std::vector<float> scales;
            for (const Sprite* limb : limbs) scales.push_back(limb ? limb->scaleY() : -1);
            return scales;
        };
        const auto asBody = [&](float scale) {
            std::vector<float> scales;
            for (const Sprite* limb : limbs) scales.push_back(limb ? scale : -1);
            return scales;
        };
        EXPECT_EQ(heights(), asBody(0)) << mascot.GetFileNamePostfix();
        game.Wait(0.1);
        EXPECT_GT(mascot.Body->scaleY(), 0);
        EXPECT_EQ(heights(), asBody(mascot.Body->scaleY())) << mascot.GetFileNamePostfix();
        // By now, 0.55 seconds in, the growth is over. The body then breathes below 0.99 while the
        // limbs must stay at exactly 1.
        game.Wait(0.45);
        EXPECT_TRUE(game.WaitUntil([&] { return mascot.Body->scaleY() < 0.99f; }, 1));
        EXPECT_EQ(heights(), asBody(1)) << mascot.GetFileNamePostfix();
        mascot.Cleanup();
    }
}

TEST_F(PuppetTest, TheMascotLeavesNothingOfItsLastPose) {
    Mascot& mascot = *zoo().ZooMascot;
    mascot.Setup(&zoo(), MascotPose::Hotdog);
    ASSERT_NE(mascot.MessageBubble, nullptr);
    // There is deliberately no Cleanup in between: Setup alone has to remove the old pose's
    // bubble.
    mascot.Setup(&zoo(), MascotPose::Welcome);
    EXPECT_EQ(mascot.MessageBubble, nullptr);
    mascot.Cleanup();
    EXPECT_TRUE(mascot.children().empty());
    EXPECT_EQ(mascot.parent(), nullptr);
}

} // namespace
} // namespace verdantia
